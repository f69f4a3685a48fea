#include "game/automation/Simulation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"

namespace mk {

Spread Spread::Of(const std::vector<double>& values) {
  Spread s;
  if (values.empty()) return s;
  s.min = *std::min_element(values.begin(), values.end());
  s.max = *std::max_element(values.begin(), values.end());
  for (const double v : values) s.mean += v;
  s.mean /= static_cast<double>(values.size());
  for (const double v : values) s.stddev += (v - s.mean) * (v - s.mean);
  s.stddev = std::sqrt(s.stddev / static_cast<double>(values.size()));
  return s;
}

namespace {

std::string LevelNames(GameSession& game) {
  std::string names;
  for (const LevelSO* level : game.Content().Levels()->levels)
    names += (names.empty() ? "" : ", ") + level->Name();
  return names;
}

// A level named in options: its name in the list, else its id in digits; -1 when neither.
int LevelIdOf(GameSession& game, const std::string& name) {
  if (const int id = game.LevelId(name); id >= 0) return id;
  int id = -1;
  const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), id);
  return failed == std::errc() && end == name.data() + name.size() ? id : -1;
}

}  // namespace

SimulationReport Simulate(const SimulationOptions& options, std::string& error) {
  SimulationReport report;
  SessionOptions session;
  session.contentDir = options.contentDir;
  session.seed = options.seed;
  session.echoLog = options.echoLog;
  GameSession game(session);
  if (!game.Start(error)) return report;
  std::vector<int> ids = options.levels;
  for (const std::string& name : options.levelNames) {
    const int id = LevelIdOf(game, name);
    if (id < 0) {
      error = "no level called '" + name + "' (the levels: " + LevelNames(game) + ")";
      return report;
    }
    ids.push_back(id);
  }
  if (ids.empty())
    for (int i = 0; i < game.LevelCount(); ++i) ids.push_back(i);
  for (const int id : ids)
    if (id < 0 || id >= game.LevelCount()) {
      error = "no level with id " + std::to_string(id) + " (ids run from 0 to " +
              std::to_string(game.LevelCount() - 1) + ")";
      return report;
    }
  for (const int id : ids) {
    LevelReport level;
    level.id = id;
    level.runs = options.runs;
    std::vector<double> moves, seconds;
    for (int r = 0; r < options.runs; ++r) {
      // Every run is a new install, so no run inherits another's coins or boards.
      const std::uint64_t seed =
          options.seed * 1000003u + static_cast<std::uint64_t>(id) * 1009u + static_cast<std::uint64_t>(r);
      game.Wipe();
      game.SetSeed(seed);
      if (!game.Start(error) || !game.StartLevel(id, error)) return {};
      level.name = game.BuiltLevel() ? game.BuiltLevel()->Name() : "?";
      game.ClearLog();
      const BotRun run = PlayBuiltLevel(game, seed, options.limits);
      level.wins += run.won;
      ++level.endings[run.ending];
      moves.push_back(run.moves);
      seconds.push_back(run.gameSeconds);
      report.gameSeconds += run.gameSeconds;
    }
    level.moves = Spread::Of(moves);
    level.gameSeconds = Spread::Of(seconds);
    report.levels.push_back(std::move(level));
  }
  return report;
}

namespace {

// Rounded, so reports read and compare well.
double R(double v) { return std::round(v * 100.0) / 100.0; }

eng::Json SpreadJson(const Spread& s) {
  return {{"mean", R(s.mean)}, {"stddev", R(s.stddev)}, {"min", R(s.min)}, {"max", R(s.max)}};
}

}  // namespace

eng::Json ReportJson(const SimulationReport& report) {
  eng::Json levels = eng::Json::array();
  for (const LevelReport& l : report.levels) {
    eng::Json endings = eng::Json::object();
    for (const auto& [why, count] : l.endings) endings[why] = count;
    levels.push_back({{"id", l.id},
                      {"name", l.name},
                      {"runs", l.runs},
                      {"wins", l.wins},
                      {"winRate", R(l.runs ? static_cast<double>(l.wins) / l.runs : 0.0)},
                      {"moves", SpreadJson(l.moves)},
                      {"gameSeconds", SpreadJson(l.gameSeconds)},
                      {"endings", endings}});
  }
  return {{"levels", levels}, {"gameSeconds", R(report.gameSeconds)}};
}

std::string ReportText(const SimulationReport& report) {
  std::string out;
  char line[512];
  for (const LevelReport& l : report.levels) {
    std::snprintf(line, sizeof line,
                  "%s (id %d): %d runs, win rate %.0f%%, moves %.1f +- %.1f (%.0f-%.0f), "
                  "game time %.1f +- %.1f s (%.1f-%.1f)\n",
                  l.name.c_str(), l.id, l.runs, l.runs ? 100.0 * l.wins / l.runs : 0.0, l.moves.mean,
                  l.moves.stddev, l.moves.min, l.moves.max, l.gameSeconds.mean, l.gameSeconds.stddev,
                  l.gameSeconds.min, l.gameSeconds.max);
    out += line;
    out += "  endings:";
    for (const auto& [why, count] : l.endings) out += " " + why + " " + std::to_string(count) + ";";
    out += "\n";
  }
  return out;
}

}  // namespace mk
