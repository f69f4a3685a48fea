// Playing scenarios on the real game: a passing one, and each kind of check
// failing with the step, the check, what was expected and what was found.
#include <gtest/gtest.h>

#include "game/automation/ScenarioRunner.h"

namespace mk {
namespace {

// Wraps comma-separated steps into a scenario and runs it on the game's own content, so results
// here depend on the shipped levels. It uses EXPECT because ASSERT needs a function that returns
// nothing. The steps must parse, as the scenario is used right after.
ScenarioResult Play(const std::string& steps) {
  const auto s = ParseScenario(eng::ParseJson("{\"steps\": [" + steps + "]}", "test").Value(), "test.json");
  EXPECT_TRUE(s.Ok()) << s.Error();
  ScenarioRunOptions options;
  options.contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";
  return RunScenario(s.Value(), options);
}

// The cell -1,4 starts with a Chick, as the failing checks below show, and the Chick dragged from
// slot 1 turns it into a Hen. The first wait gives the board time to be ready, the second lets the
// merge finish before the checks look.
TEST(ScenarioRun, AMergeDraggedFromTheSlotRowPasses) {
  const ScenarioResult r = Play(R"({"do": "wait", "seconds": 2},
      {"do": "drag", "from": "slot 1", "to": "drop -1,4"}, {"do": "wait", "seconds": 1.5},
      {"expect": "cell", "at": "-1,4", "state": "Unit", "units": ["Hen"]},
      {"expect": "log", "line": "UnitRemoveChick"}, {"expect": "level", "is": "playing"},
      {"expect": "screen", "name": "LevelFail", "open": false}, {"expect": "data", "name": "Level", "value": 0})");
  EXPECT_EQ(r.status, ScenarioResult::Status::Passed) << r.message;
  EXPECT_EQ(r.ExitCode(), 0);
}

struct Failing {
  const char* steps;
  const char* message;
};

class FailingCheck : public ::testing::TestWithParam<Failing> {};

// The short wait is step 0, so the step under test is always step 1. The restart after it must
// never be reached. The message is compared in full, so a change of wording in any check shows up
// here.
TEST_P(FailingCheck, StopsThereAndSaysWhatWasFound) {
  const ScenarioResult r =
      Play(std::string(R"({"do": "wait", "seconds": 0.1}, )") + GetParam().steps + R"(, {"do": "restart"})");
  EXPECT_EQ(r.status, ScenarioResult::Status::Failed);
  // Exit codes tell the outcomes apart: 0 for a pass, 1 for a step that failed while playing, 2
  // for a scenario that is broken.
  EXPECT_EQ(r.ExitCode(), 1);
  EXPECT_EQ(r.message, GetParam().message);
}

// The found values come from the first level a tenth of a second in: a Chick on -1,4, 100 coins,
// and the Coin and TargetUi screens open. The last message lists the debug options with every
// level in order, so adding, renaming or moving a level in the content means updating it. Tapping
// a closed screen or pressing a cell the board lacks is a failed step, not a broken file, because
// the place itself is well written.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailingCheck,
    ::testing::Values(
        Failing{R"({"expect": "cell", "at": "-1,4", "state": "Empty"})",
                "step 1 (expect cell) failed: cell -1,4 state: expected Empty, found Unit"},
        Failing{R"({"expect": "cell", "at": "-1,4", "units": ["Hen"]})",
                "step 1 (expect cell) failed: cell -1,4 units: expected [Hen], found [Chick]"},
        Failing{R"({"expect": "cell", "at": "9,9", "state": "Empty"})",
                "step 1 (expect cell) failed: cell 9,9: expected a cell there, found none on the board"},
        Failing{R"({"expect": "data", "name": "Coin", "value": "5"})",
                "step 1 (expect data) failed: data Coin value: expected \"5\", found \"100\""},
        Failing{R"({"expect": "screen", "name": "LevelFail"})",
                "step 1 (expect screen) failed: screen LevelFail: expected open, found closed (open: [Coin, "
                "TargetUi])"},
        Failing{R"({"expect": "log", "line": "On Dropped!"})",
                "step 1 (expect log) failed: log line \"On Dropped!\": expected seen, found not seen"},
        Failing{R"({"expect": "level", "is": "complete"})",
                "step 1 (expect level) failed: level: expected complete, found playing"},
        Failing{R"({"do": "tap", "at": "button LevelFail"})",
                "step 1 (tap) failed: the screen LevelFail is not open"},
        Failing{R"({"do": "press", "at": "cell 7,7"})", "step 1 (press) failed: the board has no cell 7,7"},
        Failing{
            R"({"do": "debug", "option": "NoSuchOption"})",
            "step 1 (debug) failed: no debug option called \"NoSuchOption\" (options: DataClear, NextLevel, "
            "FpsDisplay, ReloadContent, Level 1: Level_001, Level 2: Level_002, Level 3: Level_003, Level 4: "
            "Level_004, Level 5: Defense_001, Level 6: Level_BoosterYard, Level 7: Level_005, Level 8: "
            "Defense_002, Level 9: Level_BoosterQuarry, Level 10: Level_006, Level 11: Defense_003, Level "
            "12: "
            "Level_PackField, Level 13: Level_DiceTable, Level 14: Level_BerryPatch, PassTime: "
            "HarvestFestival)"}));

TEST(ScenarioRun, ALevelStepPlaysThatLevelUnderItsOwnNumber) {
  // LevelName is what the level pill shows.
  const ScenarioResult r = Play(R"({"do": "level", "level": "Level_004"}, {"do": "wait", "seconds": 0.5},
      {"expect": "data", "name": "Level", "value": 3}, {"expect": "data", "name": "LevelName", "value": 4})");
  EXPECT_EQ(r.status, ScenarioResult::Status::Passed) << r.message;
}

// The steps parse, since a parser without the content cannot know the level names; the name is
// checked when the run begins. The message therefore has the JSON path form, steps[1].level, and
// not the "step 1 (...) failed" form of a step that was played.
TEST(ScenarioRun, AnUnknownLevelIsABrokenFileBeforeAnythingPlays) {
  const ScenarioResult r = Play(R"({"do": "wait", "seconds": 1}, {"do": "level", "level": "Level_999"})");
  EXPECT_EQ(r.ExitCode(), 2);
  EXPECT_EQ(r.message, "steps[1].level: no level called \"Level_999\"");
}

TEST(ScenarioRun, FoldersOutsideTheScenariosFolderAreRefusedUnlessAllowed) {
  // Parsing accepts all of these paths, so the refusals below come from RunScenario, which knows
  // the base folder.
  const auto parse = [](const std::string& text) {
    return ParseScenario(eng::ParseJson(text, "test").Value(), "test.json").Value();
  };
  ScenarioRunOptions options;
  options.contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";
  options.baseDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "tests" / "scenarios";
  struct Case {
    const char* scenario;
    const char* message;
  };
  // The first case gives the whole message; the other two give only the field, because the rest
  // would hold the long path. Both the data folder and a screenshot's file are confined.
  const Case cases[] = {
      {R"({"dataDir": "/etc/mergekeep", "steps": []})",
       "dataDir: \"/etc/mergekeep\" is outside the scenario's folder and the temporary folder (pass "
       "--allow-any-path to allow it)"},
      // Climbed past the root, so they land outside the temporary folder even when the checkout is in it.
      {R"({"dataDir": "../../../../../../../../../../../../../../../../../../../../../../../../etc/escaped", "steps": []})",
       "dataDir: "},
      {R"({"steps": [{"do": "screenshot", "file": "../../../../../../../../../../../../../../../../../../../../../../../../etc/shot.png"}]})",
       "steps[0].file: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    const ScenarioResult r = RunScenario(parse(c.scenario), options);
    EXPECT_EQ(r.status, ScenarioResult::Status::Broken);
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the field's path.
    EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
  }
  // Inside its folder or the temporary folder is fine; so is anywhere when the command line allows it.
  const auto temp = std::filesystem::temp_directory_path() / "mergekeep-scenario-confined";
  // The raw string is closed and opened again to put the temporary path in. With no steps to fail,
  // the folder alone decides the result.
  EXPECT_EQ(RunScenario(parse(R"({"dataDir": ")" + temp.string() + R"(", "steps": []})"), options).status,
            ScenarioResult::Status::Passed);
  std::filesystem::remove_all(temp);
  // From tests/scenarios the screenshot path climbs two levels to the source root, outside the
  // base folder; the run passes because this flag lifts the limit.
  options.anyPath = true;
  EXPECT_EQ(
      RunScenario(parse(R"({"steps": [{"do": "screenshot", "file": "../../shot.png"}]})"), options).status,
      ScenarioResult::Status::Passed);
}

}  // namespace
}  // namespace mk
