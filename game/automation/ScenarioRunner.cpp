/*
 * Plays a Scenario against a real game and reports the first thing that goes wrong. RunScenario
 * checks the paths a scenario names, sets up a GameSession with its saves, starts it and walks the
 * steps in order. Checks go to Check, which compares the game's state with the step, and the rest
 * go to Act, which drives the session. Both answer with a text that is empty on success, so one
 * test in the loop handles either kind. Broken means that the run could not begin, Failed that it
 * began and something did not hold.
 */
#include "game/automation/ScenarioRunner.h"

#include <algorithm>
#include <sstream>

#include "engine/core/SingleInstance.h"
#include "engine/debug/DebugOptions.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/automation/BoardWatch.h"
#include "game/automation/ScreenNames.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/UnitData.h"
#include "game/defense/WaveManager.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// A value from the scenario or the game as a message quotes it, a long one cut short.
std::string Quoted(const std::string& s) { return "\"" + eng::Shortened(s) + "\""; }

std::string List(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + eng::Shortened(names[i]);
  return out + "]";
}

// The wave id, the base's health and the enemies alive, each when the step names it.
std::string CheckWave(GameSession& game, const ScenarioStep& step) {
  // Asks HasInstance first, so that a check made outside a wave level does not itself reach for a
  // manager that is not there.
  const WaveManager* waves = WaveManager::HasInstance() ? WaveManager::Instance() : nullptr;
  if (!waves || !waves->levelWavePack) return "wave: expected a tower-defence level, found none playing";
  const auto differs = [](const char* what, int expected, int found) {
    return std::string("wave ") + what + ": expected " + std::to_string(expected) + ", found " +
           std::to_string(found);
  };
  if (step.waveId && waves->GetCurrentWaveId() != *step.waveId)
    return differs("id", *step.waveId, waves->GetCurrentWaveId());
  if (step.baseHealth) {
    // The health is stored as text in the data and turned into a number here. With no BaseHealth
    // value the found health is 0.
    const BaseData* health = game.Content().Db().Find<BaseData>("BaseHealth");
    const int found = health ? MathFormulas::GetIntFromString(health->parameters.Value) : 0;
    if (found != *step.baseHealth) return differs("baseHealth", *step.baseHealth, found);
  }
  if (step.enemiesAlive && waves->AliveEnemies() != *step.enemiesAlive)
    return differs("enemiesAlive", *step.enemiesAlive, waves->AliveEnemies());
  return {};
}

// As a scenario writes them, so a found list can be pasted in: ["-1,3", "0,3", "-"].
std::string CellList(const std::vector<std::optional<GridPosition>>& cells) {
  std::vector<std::string> texts;
  for (const auto& c : cells) texts.push_back(Quoted(c ? CellText(*c) : "-"));
  return List(texts);
}

// The last booster's broken cells, as a set.
std::string CheckBoosterHits(const BoardWatch& watch, const ScenarioStep& step) {
  const auto& last = watch.LastBooster();
  if (!last) return "booster hits: expected a booster to have fired and ended, found none";
  if (!step.booster.empty() && last->booster != step.booster)
    return "booster hits: expected the last booster to be " + step.booster + ", found " + last->booster;
  // Reading through `c` needs a cell in it, which holds for the expected list because ReadCells
  // refuses "-" for boosterHits.
  auto key = [](const std::optional<GridPosition>& c) { return std::pair(c->x, c->z); };
  std::vector<std::optional<GridPosition>> expected = step.cells, found(last->cells.begin(), last->cells.end());
  auto byCell = [&](const auto& a, const auto& b) { return key(a) < key(b); };
  // Both copies are sorted by x and then z, so 1,2 and 0,5 match 0,5 and 1,2. Repeats still count:
  // a cell listed twice does not match a single hit.
  std::sort(expected.begin(), expected.end(), byCell);
  std::sort(found.begin(), found.end(), byCell);
  if (expected == found) return {};
  return "booster hits of " + last->booster + ": expected " + CellList(expected) + ", found " + CellList(found);
}

// The last dropped pack's units: their cells in the pack's order, and their kinds when named.
std::string CheckPackCells(const BoardWatch& watch, const ScenarioStep& step) {
  const auto& last = watch.LastPack();
  if (!last) return "pack cells: expected a pack to have been dropped, found none";
  // Compared without sorting, since the place in the list says which unit of the pack is meant; a
  // refused unit matches only "-".
  if (last->cells != step.cells)
    return "pack cells: expected " + CellList(step.cells) + ", found " + CellList(last->cells);
  if (step.units && last->units != *step.units)
    return "pack units: expected " + List(*step.units) + ", found " + List(last->units);
  return {};
}

// Empty when the check holds; otherwise "<check>: expected <a>, found <b>".
std::string Check(GameSession& game, const BoardWatch& watch, const ScenarioStep& step) {
  if (step.kind == "expect boosterHits") return CheckBoosterHits(watch, step);
  if (step.kind == "expect packCells") return CheckPackCells(watch, step);
  if (step.kind == "expect cell") {
    const std::string where = "cell " + std::to_string(step.cell.x) + "," + std::to_string(step.cell.z);
    const GridSystem* board = GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr;
    // A missing board and a board without that cell both end as null, and the one message below
    // covers the two.
    const GridCell* cell = board ? board->GetGridCell(step.cell) : nullptr;
    if (!cell) return where + ": expected a cell there, found none on the board";
    if (step.state && cell->GetGridState() != *step.state)
      return where + " state: expected " + std::string(GridStateName(*step.state)) + ", found " +
             std::string(GridStateName(cell->GetGridState()));
    if (step.units) {
      std::vector<std::string> found;
      // A cell without a unit list counts as having no units, so "units": [] matches it. A unit
      // that is missing or has no UnitSo is shown as "-", which keeps its slot in the order
      // compared below.
      if (const auto* units = cell->GetUnitList())
        for (const auto& unit : *units)
          found.push_back(unit && unit->GetUnitSo() ? unit->GetUnitSo()->Name() : "-");
      if (found != *step.units)
        return where + " units: expected " + List(*step.units) + ", found " + List(found);
    }
    if (step.blocks) {
      const int found = board->BlockCountAt(step.cell);
      if (found != *step.blocks)
        return where + " blocks: expected " + std::to_string(*step.blocks) + ", found " +
               std::to_string(found);
    }
    return {};
  }
  if (step.kind == "expect data") {
    const BaseData* value = game.Content().Db().Find<BaseData>(step.text);
    if (!value)
      return "data " + eng::Shortened(step.text) + ": expected a data value of that name, found none";
    // Compared as text, not as numbers: 100 does not match 0100.
    if (step.value && value->parameters.Value != *step.value)
      return "data " + eng::Shortened(step.text) + " value: expected " + Quoted(*step.value) + ", found " +
             Quoted(value->parameters.Value);
    if (step.totalValue && value->parameters.TotalValue != *step.totalValue)
      return "data " + eng::Shortened(step.text) + " totalValue: expected " + Quoted(*step.totalValue) +
             ", found " + Quoted(value->parameters.TotalValue);
    return {};
  }
  if (step.kind == "expect screen") {
    std::vector<std::string> open;
    bool isOpen = false;
    // Goes through the whole list even after a match, because the failure message names all the
    // open screens.
    for (const UINames s : OpenScreens()) {
      open.push_back(ScreenName(s));
      isOpen |= s == step.screen;
    }
    if (isOpen == step.yes) return {};
    return "screen " + std::string(ScreenName(step.screen)) + ": expected " + (step.yes ? "open" : "closed") +
           ", found " + (isOpen ? "open" : "closed") + " (open: " + List(open) + ")";
  }
  if (step.kind == "expect log") {
    const bool seen = game.Logged(step.text);
    if (seen == step.yes) return {};
    return "log line " + Quoted(step.text) + ": expected " + (step.yes ? "seen" : "not seen") + ", found " +
           (seen ? "seen" : "not seen");
  }
  // A new kind of check needs its branch above the level check below, which takes whatever kind is
  // left and does not look at its name.
  if (step.kind == "expect wave") return CheckWave(game, step);
  // expect level
  const LevelOutcome found = game.Outcome();
  if (found == step.outcome) return {};
  return std::string("level: expected ") + LevelOutcomeName(step.outcome) + ", found " +
         LevelOutcomeName(found);
}

std::string DebugOptionNames() {
  std::string out;
  for (const eng::DebugOption& o : eng::DebugOptions::Shared().Options())
    out += (out.empty() ? "" : ", ") + o.Name;
  return out.empty() ? "none registered" : "options: " + out;
}

// Empty when the action ran; otherwise why it could not.
std::string Act(GameSession& game, const ScenarioStep& step, const ScenarioRunOptions& options) {
  std::string error;
  // Places are resolved when the step runs, not when the file is read. On failure the reason is in
  // `error`.
  auto at = [&](const BoardPlace& place) { return ResolvePlace(place, error); };
  if (step.kind == "level") {
    // An empty name means the file gave an id, which the parser keeps at 0 or more. A negative id
    // therefore comes from a name LevelId does not know, and the message can quote that name.
    const int id = step.levelName.empty() ? step.levelId : game.LevelId(step.levelName);
    if (id < 0) return "no level called " + Quoted(step.levelName);
    return game.StartLevel(id, error) ? std::string() : error;
  }
  if (step.kind == "wait") {
    game.Seconds(step.seconds);
    return {};
  }
  if (step.kind == "restart") return game.Restart(error) ? std::string() : error;
  if (step.kind == "debug") {
    const bool ran = eng::DebugOptions::Shared().Invoke(step.text);
    // Runs one frame so the game can take up what the option changed before the next step looks at
    // it.
    if (ran) game.Frames(1);
    return ran ? std::string()
               : "no debug option called " + Quoted(step.text) + " (" + DebugOptionNames() + ")";
  }
  if (step.kind == "screenshot") {
    // A relative file is taken from the scenario's folder; joined with an absolute one, the result
    // is the absolute path alone.
    const std::filesystem::path file = options.baseDir / step.text;
    std::string message;
    // No picture is no failure: without a screenshot function, or when it returns false, the step
    // is noted in `progress` and passes, so the same scenario also runs where there is no GL.
    if (!options.screenshot) {
      if (options.progress) *options.progress << "screenshot skipped: this run has no GL\n";
      return {};
    }
    if (options.screenshot(file, message)) return {};
    if (options.progress) *options.progress << "screenshot skipped: " << message << "\n";
    return {};
  }
  const auto first = at(step.at);
  if (!first) return error;
  if (step.kind == "press") game.Press(*first);
  if (step.kind == "move") game.Move(*first);
  if (step.kind == "release") game.Release(*first);
  // These three are single events, so a frame is run to let the game handle the event before the
  // next step.
  if (step.kind == "press" || step.kind == "move" || step.kind == "release") game.Frames(1);
  if (step.kind == "tap") game.Tap(*first);
  if (step.kind == "drag") {
    // The target is resolved before the drag begins, so a bad one leaves the pointer untouched.
    const auto second = at(step.to);
    if (!second) return error;
    game.Drag(*first, *second, step.seconds);
  }
  return {};
}

// Whether `path` (resolved, links followed as far as they exist) lies inside `folder`.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
  const std::filesystem::path f = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), ec);
  if (ec) return false;
  // Compares whole path parts, not characters: /tmp/ab is not inside /tmp/a, as ab and a differ,
  // while /tmp/a/b is, as the folder's parts run out first. A folder counts as inside itself.
  const auto mismatch = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return mismatch.first == f.end();
}

// Why a scenario's path may not be used, or "" when it stays where scenarios may write.
std::string OutsideProblem(const std::string& field, const std::filesystem::path& path,
                           const std::filesystem::path& baseDir) {
  if (Inside(path, baseDir) || Inside(path, std::filesystem::temp_directory_path())) return {};
  return field + ": " + Quoted(eng::Shortened(path.string())) +
         " is outside the scenario's folder and the temporary folder (pass --allow-any-path to allow it)";
}

}  // namespace

// The order counts. Paths are checked before anything is created, saves are written before Start
// so the game begins from them, and levels are checked after Start, when the session can be asked
// for them. The first failing step ends the run, since later steps build on earlier ones.
ScenarioResult RunScenario(const Scenario& scenario, const ScenarioRunOptions& options) {
  if (!options.anyPath) {
    if (scenario.dataDir)
      if (std::string outside =
              OutsideProblem("dataDir", options.baseDir / *scenario.dataDir, options.baseDir);
          !outside.empty())
        return {ScenarioResult::Status::Broken, outside};
    // All screenshot paths are checked up front, so a bad one late in the file stops the run
    // before its first step, even when no picture would be taken.
    for (std::size_t i = 0; i < scenario.steps.size(); ++i)
      if (const ScenarioStep& s = scenario.steps[i]; s.kind == "screenshot")
        if (std::string outside = OutsideProblem("steps[" + std::to_string(i) + "].file",
                                                 options.baseDir / s.text, options.baseDir);
            !outside.empty())
          return {ScenarioResult::Status::Broken, outside};
  }
  SessionOptions session;
  session.contentDir = options.contentDir;
  session.seed = scenario.seed;
  session.echoLog = options.echoLog;
  session.screenWidth = scenario.screenWidth;
  session.screenHeight = scenario.screenHeight;
  // A folder the scenario names keeps its files on disk for its readers; else nobody reads them.
  if (scenario.dataDir)
    session.dataDir = options.baseDir / *scenario.dataDir;
  else
    session.saveFiles = NewMemorySaves;
  GameSession game(session);
  for (const auto& [file, content] : scenario.saves)
    if (auto written = game.PutSave(file, eng::DumpCompact(content)); !written)
      return {ScenarioResult::Status::Broken, "could not write the save " + file + ": " + written.Error()};
  std::string error;
  if (!game.Start(error)) return {ScenarioResult::Status::Broken, "the game did not start: " + error};
  // A level named in the file must exist before anything plays.
  for (std::size_t i = 0; i < scenario.steps.size(); ++i)
    if (const ScenarioStep& s = scenario.steps[i];
        s.kind == "level" &&
        (s.levelName.empty() ? s.levelId >= game.LevelCount() : game.LevelId(s.levelName) < 0))
      return {ScenarioResult::Status::Broken,
              "steps[" + std::to_string(i) + "].level: no level " +
                  (s.levelName.empty() ? "with id " + std::to_string(s.levelId)
                                       : "called " + Quoted(s.levelName))};
  if (options.started) options.started(game);
  // Made before the first step and kept for the whole loop, so a check can read what an earlier
  // step caused. Declared after `game`, it is also destroyed before it.
  const BoardWatch watch;

  for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
    const ScenarioStep& step = scenario.steps[i];
    const bool isCheck = step.kind.starts_with("expect");
    const std::string problem = isCheck ? Check(game, watch, step) : Act(game, step, options);
    if (problem.empty()) continue;
    std::ostringstream message;
    // `i` counts from 0, as in the parser's JSON paths: step 3 here is steps[3] there.
    message << "step " << i << " (" << step.kind << ") failed: " << problem;
    return {ScenarioResult::Status::Failed, message.str()};
  }
  // Every manager the game read belongs in its scene: a bare one means a scene is missing it.
  for (const eng::LogLine& line : game.Log().Lines())
    if (eng::IsBareInstanceWarning(line.text)) return {ScenarioResult::Status::Failed, line.text};
  // Reached once the steps have passed and no log line warns of a bare instance; such a warning
  // fails the run even when the checks held.
  return {};
}

}  // namespace mk
