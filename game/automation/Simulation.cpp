/*
 * Simulate checks the chosen levels on one session, lists a task for each level and run, and lets
 * one or more processes draw task numbers from a shared counter. Each process returns text: a line
 * per task, starting with the task's number, and a last line about failed saves. The parent puts
 * the lines back in task order, then sums them up per level, so the number of processes does not
 * change the figures. ReportJson and ReportText only format the finished report. PlayShare and
 * Simulate must agree on the line format.
 */
#include "game/automation/Simulation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/automation/SideBySide.h"
#include "game/data/SaveHealth.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"

namespace mk {

// No values give all zeros, which is what a level without waves gets for its wave figures.
Spread Spread::Of(const std::vector<double>& values) {
  Spread s;
  if (values.empty()) return s;
  s.min = *std::min_element(values.begin(), values.end());
  s.max = *std::max_element(values.begin(), values.end());
  for (const double v : values) s.mean += v;
  s.mean /= static_cast<double>(values.size());
  for (const double v : values) s.stddev += (v - s.mean) * (v - s.mean);
  // Divides by the count, not by the count less one: 2 and 4 have mean 3, squared distances 1 and
  // 1, and so a deviation of 1.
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
  // The level list is asked first, so a level whose name is made of digits wins over the id with
  // those digits.
  if (const int id = game.LevelId(name); id >= 0) return id;
  int id = -1;
  const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole text must be the number: "3" gives 3, while "3a" or a number too large for int gives
  // -1.
  return failed == std::errc() && end == name.data() + name.size() ? id : -1;
}

SessionOptions SessionFor(const SimulationOptions& options) {
  SessionOptions session;
  session.contentDir = options.contentDir;
  session.seed = options.seed;
  session.echoLog = options.echoLog;
  session.keepContent = true;  // loaded once per process, every run boots from it
  session.saveFiles =
      options.saveFiles ? options.saveFiles : NewMemorySaves;  // no run needs its saves on disk
  return session;
}

// The ids of the levels the options name (every level when none), checked.
std::vector<int> ResolveLevels(GameSession& game, const SimulationOptions& options, std::string& error) {
  // The game must be started before level names and the level count are asked for.
  if (!game.Start(error)) return {};
  std::vector<int> ids = options.levels;
  for (const std::string& name : options.levelNames) {
    const int id = LevelIdOf(game, name);
    if (id < 0) {
      error = "no level called '" + name + "' (the levels: " + LevelNames(game) + ")";
      return {};
    }
    ids.push_back(id);
  }
  if (ids.empty())
    for (int i = 0; i < game.LevelCount(); ++i) ids.push_back(i);
  // Ids given directly have not been checked until here, so this loop covers them as well as those
  // found by name.
  for (const int id : ids)
    if (id < 0 || id >= game.LevelCount()) {
      error = "no level with id " + std::to_string(id) + " (ids run from 0 to " +
              std::to_string(game.LevelCount() - 1) + ")";
      return {};
    }
  return ids;
}

// A task's index in the task list is the number the counter hands out and the one that opens its
// result line.
struct RunTask {
  int level = 0;
  int run = 0;
};

// One run as a new install, so no run inherits another's coins or boards; the
// seed depends on the run alone, so any split of the runs plays the same games.
eng::Json PlayTask(GameSession& game, const SimulationOptions& options, const RunTask& task) {
  // Seed 1, level 2, run 3 gives 1000003 + 2018 + 3 = 1002024. The arithmetic is unsigned 64-bit,
  // so a large seed wraps around instead of overflowing.
  const std::uint64_t seed = options.seed * 1000003u + static_cast<std::uint64_t>(task.level) * 1009u +
                             static_cast<std::uint64_t>(task.run);
  game.Wipe();
  game.SetSeed(seed);
  std::string error;
  // A run that cannot start returns an object holding just "error", which makes Simulate give up
  // the whole report with that message.
  if (!game.Start(error) || !game.StartLevel(task.level, error)) return {{"error", error}};
  const std::string name = game.BuiltLevel() ? game.BuiltLevel()->Name() : "?";
  game.ClearLog();
  const BotRun run = PlayBuiltLevel(game, seed, options.limits);
  return {{"name", name},
          {"won", run.won},
          {"ending", run.ending},
          {"moves", run.moves},
          {"gameSeconds", run.gameSeconds},
          {"wavesReached", run.wavesReached},
          {"baseHealth", run.baseHealth}};
}

// Plays the tasks the counter hands this process, one line each ("<task> <result>"), then a
// line with what failed to save here (a forked process's failures are heard nowhere else). A
// forked process forgets what its parent heard before, so nothing is told twice.
std::string PlayShare(GameSession& game, const SimulationOptions& options, const std::vector<RunTask>& tasks,
                      SharedCounter& next, bool forked) {
  if (forked) SaveHealth::Reset();
  std::string lines;
  // A number past the last task ends the loop, so each process draws one such number before it
  // stops. Each dump has to stay on one line, because Simulate splits the text at newlines.
  for (std::size_t i = next.Next(); i < tasks.size(); i = next.Next())
    lines += std::to_string(i) + " " + PlayTask(game, options, tasks[i]).dump() + "\n";
  game.Quit();  // its saves count too
  return lines + eng::Json{{"saveFailures", SaveHealth::Summary()}}.dump() + "\n";
}

}  // namespace

SimulationReport Simulate(const SimulationOptions& options, std::string& error) {
  SaveHealth::Reset();
  // One session for the whole call: forked processes start from its copy, content loaded.
  GameSession game(SessionFor(options));
  const std::vector<int> ids = ResolveLevels(game, options, error);
  // A non-empty error is the sign of failure, so the caller must pass the string in empty; old
  // text in it would end the call here.
  if (!error.empty()) return {};
  game.Quit();
  std::vector<RunTask> tasks;
  // Tasks are grouped by level with runs in order; the summing below starts a new level entry
  // whenever the id changes.
  for (const int id : ids)
    for (int r = 0; r < options.runs; ++r) tasks.push_back({id, r});

  // Processes take the next task as they free up; each result line names its task, so the
  // report is the same whichever process played what.
  SharedCounter next;
  // Without shared memory each process would count from 0 and play every task, so a single one
  // does all the work. Otherwise the count lies between 1 and the number of tasks: 8 jobs for 3
  // tasks become 3, and 0 jobs become 1.
  const std::size_t jobs = next.Shared()
                               ? std::clamp<std::size_t>(static_cast<std::size_t>(std::max(1, options.jobs)),
                                                         1, std::max<std::size_t>(1, tasks.size()))
                               : 1;
  std::vector<std::string> shares;
  if (jobs == 1) {
    shares.push_back(PlayShare(game, options, tasks, next, false));
  } else {
    auto ran = RunSideBySide(static_cast<int>(jobs),
                             [&](int) { return PlayShare(game, options, tasks, next, true); });
    if (!ran) {
      error = "simulate: " + ran.Error();
      return {};
    }
    shares = std::move(ran).Value();
  }
  SimulationReport report;
  // Forked processes reset SaveHealth, so failures from before the fork are known only to the
  // parent and are added here. With one job nothing was reset, and the share's own last line
  // already includes them.
  if (jobs > 1) report.saveFailures = SaveHealth::Summary();  // the check of the level names
  std::vector<std::string> results(tasks.size());
  for (std::size_t k = 0; k < shares.size(); ++k) {
    std::vector<std::string> lines;
    // Only text that ends in a newline counts as a line; a cut-off tail is dropped.
    for (std::size_t at = 0, end; (end = shares[k].find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(shares[k].substr(at, end - at));
    // The save line is written last, so it is checked and removed before the rest are read as
    // results.
    auto saves = lines.empty() ? eng::Fail("missing") : eng::ParseJson(lines.back(), "saves");
    if (!saves || !saves.Value().contains("saveFailures")) {
      error = "simulate: a process's save line is missing";
      return {};
    }
    lines.pop_back();
    if (const std::string failed = saves.Value()["saveFailures"].get<std::string>(); !failed.empty())
      report.saveFailures += (report.saveFailures.empty() ? "" : "; ") +
                             (jobs > 1 ? "process " + std::to_string(k + 1) + ": " : std::string()) + failed;
    for (const std::string& line : lines) {
      // Starts out of range, so a line without a leading number fails the check below. "12 {...}"
      // stores the text after the space as the result of task 12.
      std::size_t task = tasks.size();
      const auto [end, failed] = std::from_chars(line.data(), line.data() + line.size(), task);
      if (failed == std::errc() && task < tasks.size() && *end == ' ')
        results[task] = line.substr(static_cast<std::size_t>(end - line.data()) + 1);
    }
  }

  // These grow together with report.levels, so index l means the same level in all of them.
  std::vector<std::vector<double>> moves, seconds, waves, health;  // per level, in run order
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // An empty slot means no process delivered that task; the call then fails instead of averaging
    // over fewer runs.
    auto parsed = !results[i].empty() ? eng::ParseJson(results[i], "a simulated run") : eng::Fail("missing");
    if (!parsed || parsed.Value().contains("error")) {
      error = !parsed ? "simulate: a run's result is missing" : parsed.Value()["error"].get<std::string>();
      return {};
    }
    const eng::Json& run = parsed.Value();
    if (report.levels.empty() || report.levels.back().id != tasks[i].level) {
      report.levels.push_back({});
      report.levels.back().id = tasks[i].level;
      report.levels.back().runs = options.runs;
      moves.emplace_back();
      seconds.emplace_back();
      waves.emplace_back();
      health.emplace_back();
    }
    LevelReport& level = report.levels.back();
    level.name = run["name"].get<std::string>();
    // A bool adds 1 for a win and 0 otherwise.
    level.wins += run["won"].get<bool>();
    ++level.endings[run["ending"].get<std::string>()];
    moves.back().push_back(run["moves"].get<int>());
    seconds.back().push_back(run["gameSeconds"].get<double>());
    report.gameSeconds += run["gameSeconds"].get<double>();
    // Tower-defence runs reach a wave (1 = the first); other levels report none.
    if (const int reached = run["wavesReached"].get<int>(); reached > 0) {
      // One run that reached a wave marks the level; runs that reached none add nothing to the
      // wave and health figures.
      level.defense = true;
      waves.back().push_back(reached);
      health.back().push_back(run["baseHealth"].get<int>());
    }
  }
  for (std::size_t l = 0; l < report.levels.size(); ++l) {
    report.levels[l].moves = Spread::Of(moves[l]);
    report.levels[l].gameSeconds = Spread::Of(seconds[l]);
    report.levels[l].wavesReached = Spread::Of(waves[l]);
    report.levels[l].baseHealth = Spread::Of(health[l]);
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
    // winRate is a fraction here, so 1 win in 3 runs gives 0.33; zero runs give 0 instead of
    // dividing by zero.
    eng::Json level = {{"id", l.id},
                       {"name", l.name},
                       {"runs", l.runs},
                       {"wins", l.wins},
                       {"winRate", R(l.runs ? static_cast<double>(l.wins) / l.runs : 0.0)},
                       {"moves", SpreadJson(l.moves)},
                       {"gameSeconds", SpreadJson(l.gameSeconds)}};
    // Other levels leave these keys out, so a reader must not expect them in every entry.
    if (l.defense) {
      level["wavesReached"] = SpreadJson(l.wavesReached);
      level["baseHealthLeft"] = SpreadJson(l.baseHealth);
    }
    level["endings"] = endings;
    levels.push_back(std::move(level));
  }
  return {{"levels", levels}, {"gameSeconds", R(report.gameSeconds)}};
}

std::string ReportText(const SimulationReport& report) {
  std::string out;
  char line[512];
  for (const LevelReport& l : report.levels) {
    // The win rate is a percentage here, unlike the fraction in the JSON: 1 win in 3 runs prints
    // 33%. snprintf writes at most 511 characters and the terminator into line.
    std::snprintf(line, sizeof line,
                  "%s (id %d): %d runs, win rate %.0f%%, moves %.1f +- %.1f (%.0f-%.0f), "
                  "game time %.1f +- %.1f s (%.1f-%.1f)\n",
                  l.name.c_str(), l.id, l.runs, l.runs ? 100.0 * l.wins / l.runs : 0.0, l.moves.mean,
                  l.moves.stddev, l.moves.min, l.moves.max, l.gameSeconds.mean, l.gameSeconds.stddev,
                  l.gameSeconds.min, l.gameSeconds.max);
    out += line;
    if (l.defense) {
      std::snprintf(line, sizeof line,
                    "  waves reached %.1f +- %.1f (%.0f-%.0f), base health left %.1f +- %.1f\n",
                    l.wavesReached.mean, l.wavesReached.stddev, l.wavesReached.min, l.wavesReached.max,
                    l.baseHealth.mean, l.baseHealth.stddev);
      out += line;
    }
    out += "  endings:";
    // The map keeps its keys sorted, so the same endings print in the same order: " out of moves
    // 3; won 7;".
    for (const auto& [why, count] : l.endings) out += " " + why + " " + std::to_string(count) + ";";
    out += "\n";
  }
  return out;
}

}  // namespace mk
