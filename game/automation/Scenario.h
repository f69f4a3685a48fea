// A scenario: a JSON file of pointer actions, waits and checks played on the
// real game headless (the format is described in docs/scenarios.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/Json.h"
#include "game/automation/BoardPlace.h"
#include "game/automation/GameSession.h"
#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"
#include "game/ui/UINames.h"

namespace mk {

struct ScenarioStep {
  // "level", "wait", "press", "move", "release", "drag", "tap", "debug", "screenshot", "restart",
  // or a check: "expect cell", "expect data", "expect screen", "expect log", "expect level", "expect wave",
  // "expect boosterHits", "expect packCells".
  std::string kind;
  int levelId = -1;  // level: by id, or by name
  std::string levelName;
  float seconds = 0.f;  // wait, drag
  BoardPlace at, to;    // press/move/release/tap at; drag at -> to
  std::string text;     // debug option, screenshot file, data name, log line
  GridPosition cell;
  std::optional<GridState> state;
  std::optional<std::vector<std::string>> units;
  std::optional<int> blocks;  // cell: blocks left on a covered cell
  std::optional<std::string> value, totalValue;
  UINames screen = UINames::Coin;
  bool yes = true;  // screen open / log line seen
  LevelOutcome outcome = LevelOutcome::Playing;
  std::optional<int> waveId, baseHealth, enemiesAlive;  // expect wave
  // boosterHits: the cells (any order); packCells: per unit in order, none for a refused one.
  std::vector<std::optional<GridPosition>> cells;
  std::string booster;  // boosterHits: the booster's kind, when given
};

struct Scenario {
  std::string name;
  std::uint64_t seed = 7;
  std::optional<std::filesystem::path> dataDir;  // relative to the file's folder
  int screenWidth = 540, screenHeight = 960;
  // Save files written into the data folder before the game starts (file name -> its JSON).
  std::vector<std::pair<std::string, eng::Json>> saves;
  std::vector<ScenarioStep> steps;
};

// Reads a scenario; a failure names the source and the JSON path ("a.json: steps[2].seconds: ...").
eng::Result<Scenario> ParseScenario(const eng::Json& json, const std::string& source);
eng::Result<Scenario> LoadScenario(const std::filesystem::path& file);

}  // namespace mk
