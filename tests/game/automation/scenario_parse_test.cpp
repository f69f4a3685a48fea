// Reading scenario files: every form a step can take, and broken files named
// by their JSON path.
#include <gtest/gtest.h>

#include "game/automation/Scenario.h"

namespace mk {
namespace {

// Takes the parsed value unchecked, so the text must be valid JSON. What the broken cases get
// wrong is the scenario's shape, not its syntax.
eng::Json Parse(const std::string& text) { return eng::ParseJson(text, "test").Value(); }

// One file holds all the steps, and the checks pick them by position from 0: 0 to 10 are the first
// actions, 11 to 15 the first checks, 16 the move onto a pack, 17 boosterHits and 18 packCells. A
// step inserted in the middle shifts every later index.
TEST(ScenarioParse, ReadsEveryStepKind) {
  const auto s = ParseScenario(Parse(R"({"name": "all", "seed": 3, "window": [600, 1000],
    "saves": {"Coin.json": {"Value": "5", "TotalValue": "5"}}, "steps": [
    {"do": "level", "level": "Level_002"}, {"do": "level", "level": 1}, {"do": "wait", "seconds": 1.5},
    {"do": "press", "at": "slot 0"}, {"do": "move", "at": "drop -1,4"}, {"do": "release", "at": "screen 10,20"},
    {"do": "drag", "from": "cell 0,1", "to": "world 1,2,3"}, {"do": "tap", "at": "button LevelFail"},
    {"do": "debug", "option": "NextLevel"}, {"do": "screenshot", "file": "a.png"}, {"do": "restart"},
    {"expect": "cell", "at": "-1,4", "state": "Unit", "units": ["Hen"]},
    {"expect": "data", "name": "Coin", "value": 120}, {"expect": "screen", "name": "LevelFail", "open": false},
    {"expect": "log", "line": "On Dropped!"}, {"expect": "level", "is": "failed"},
    {"do": "move", "at": "pack 0,2"}, {"expect": "boosterHits", "booster": "Bomb", "cells": ["-1,3", "0,3"]},
    {"expect": "packCells", "cells": ["0,1", "-"], "units": ["Hen", "Chick"]}]})"),
                               "all.json");
  // Stops here on an error, since the lines below read the value and index into its steps.
  ASSERT_TRUE(s.Ok()) << s.Error();
  const Scenario& sc = s.Value();
  EXPECT_EQ(sc.seed, 3u);
  EXPECT_EQ(sc.screenWidth, 600);
  ASSERT_EQ(sc.saves.size(), 1u);
  ASSERT_EQ(sc.steps.size(), 19u);
  // The same level field takes two forms: text goes to levelName, a number to levelId.
  EXPECT_EQ(sc.steps[0].levelName, "Level_002");
  EXPECT_EQ(sc.steps[1].levelId, 1);
  EXPECT_EQ(sc.steps[4].at.kind, BoardPlace::Kind::Drop);
  EXPECT_FLOAT_EQ(sc.steps[6].seconds, 0.5f) << "a drag takes half a second unless told";
  EXPECT_EQ(sc.steps[6].to.values, eng::Vec3(1, 2, 3));
  // Checks sit in the same list as actions and are told apart by the expect prefix in their kind.
  EXPECT_EQ(sc.steps[11].kind, "expect cell");
  EXPECT_EQ(sc.steps[11].cell, (GridPosition{-1, 4}));
  EXPECT_EQ(sc.steps[12].value, "120") << "a whole number reads as its text";
  // The step's "open": false ends up in yes, which turns the check into one that the screen is
  // closed.
  EXPECT_FALSE(sc.steps[13].yes);
  EXPECT_EQ(sc.steps[15].outcome, LevelOutcome::Failed);
  EXPECT_EQ(sc.steps[16].at.kind, BoardPlace::Kind::Pack);
  EXPECT_EQ(sc.steps[17].booster, "Bomb");
  // The entries are optional because packCells shares this field and may hold a refused unit. For
  // boosterHits a dash is an error, as a broken case below shows.
  EXPECT_EQ(sc.steps[17].cells, (std::vector<std::optional<GridPosition>>{GridPosition{-1, 3}, GridPosition{0, 3}}));
  EXPECT_EQ(sc.steps[18].cells, (std::vector<std::optional<GridPosition>>{GridPosition{0, 1}, std::nullopt}))
      << "\"-\" is a unit the rules refused";
  EXPECT_EQ(sc.steps[18].units, (std::vector<std::string>{"Hen", "Chick"}));
}

struct Broken {
  const char* json;
  const char* message;  // the part of the error that names where and what
};

class BrokenScenario : public ::testing::TestWithParam<Broken> {};

// The file name and the message are joined before searching, so a message has to begin with the
// JSON path. It may stop early: "seed:" checks which field is named but not the wording after it.
TEST_P(BrokenScenario, NamesTheFileAndPath) {
  const auto s = ParseScenario(Parse(GetParam().json), "bad.json");
  ASSERT_FALSE(s.Ok());
  EXPECT_NE(s.Error().find(std::string("bad.json: ") + GetParam().message), std::string::npos)
      << GetParam().json << "\n"
      << s.Error();
}

// Paths count from 0, so a bad tap after a good wait is steps[1]. A save called ../x.json reads as
// saves.../x.json, the field's dot followed by the name. A misspelt steps is reported as an
// unknown field, not as a missing one. A dash passes as a cell in packCells but not in
// boosterHits, and blocks belongs to the cell check alone. 99999999999 does not fit in a 32-bit
// int, whose largest value is 2147483647. The last message keeps only the start of the value but
// gives its full size.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenScenario,
    ::testing::Values(
        Broken{R"([1, 2])", "(top): expected an object"}, Broken{R"({"name": "x"})", "steps: missing"},
        Broken{R"({"steps": {}})", "steps: expected a list"}, Broken{R"({"seed": -1, "steps": []})", "seed:"},
        Broken{R"({"window": [10, 10], "steps": []})", "window: expected [width, height]"},
        Broken{R"({"stepz": []})", "stepz: unknown field"},
        Broken{R"({"saves": {"../x.json": {}}, "steps": []})", "saves.../x.json"},
        Broken{R"({"steps": [3]})", "steps[0]: expected an object"},
        Broken{R"({"steps": [{"wait": 1}]})", "steps[0]: a step has either"},
        Broken{R"({"steps": [{"do": "jump"}]})", "steps[0].do: expected level, wait"},
        Broken{R"({"steps": [{"do": "wait"}]})", "steps[0].seconds: missing"},
        Broken{R"({"steps": [{"do": "wait", "seconds": "2"}]})", "steps[0].seconds: expected seconds"},
        Broken{R"({"steps": [{"do": "wait", "seconds": 1}, {"do": "tap", "at": "cell 1.5,2"}]})",
               "steps[1].at: 'cell 1.5,2': expected cell X,Z with whole numbers"},
        Broken{R"({"steps": [{"do": "tap", "at": "corner 1"}]})", "steps[0].at: 'corner 1': a place is"},
        Broken{R"({"steps": [{"do": "tap", "at": "button Shop"}]})",
               "steps[0].at: 'button Shop': no screen called 'Shop'"},
        Broken{R"({"steps": [{"do": "drag", "from": "slot 0"}]})", "steps[0].to: missing"},
        Broken{R"({"steps": [{"do": "tap", "at": "slot 0", "speed": 2}]})", "steps[0].speed: unknown field"},
        Broken{R"({"steps": [{"do": "level", "level": -2}]})", "steps[0].level: expected a level name"},
        Broken{R"({"steps": [{"expect": "cell", "at": "1,1"}]})",
               "steps[0].state: a cell check needs state, units or blocks"},
        Broken{R"({"steps": [{"expect": "cell", "at": "1,1", "state": "Open"}]})",
               "steps[0].state: expected Close"},
        Broken{R"({"steps": [{"expect": "cell", "at": "1,1", "units": "Hen"}]})",
               "steps[0].units: expected a list"},
        Broken{R"({"steps": [{"expect": "data", "name": "Coin"}]})",
               "steps[0].value: a data check needs value"},
        Broken{R"({"steps": [{"expect": "screen", "name": "Shop"}]})", "steps[0].name: no screen called"},
        Broken{R"({"steps": [{"expect": "level", "is": "won"}]})",
               "steps[0].is: expected complete, failed or playing"},
        Broken{R"({"steps": [{"expect": "weather"}]})", "steps[0].expect: expected cell, data"},
        Broken{R"({"steps": [{"expect": "boosterHits"}]})", "steps[0].cells: missing"},
        Broken{R"({"steps": [{"expect": "boosterHits", "cells": ["1,1", "-"]}]})",
               "steps[0].cells[1]: expected X,Z in whole numbers, got \"-\""},
        Broken{R"({"steps": [{"expect": "packCells", "cells": ["1,1", "a"]}]})",
               "steps[0].cells[1]: expected X,Z in whole numbers or -, got \"a\""},
        Broken{R"({"steps": [{"expect": "packCells", "cells": "1,1"}]})", "steps[0].cells: expected a list"},
        Broken{R"({"steps": [{"expect": "packCells", "cells": [], "blocks": 1}]})",
               "steps[0].blocks: unknown field"},
        // Numbers past any board, which once overflowed a cast; long values are cut in messages.
        Broken{R"({"steps": [{"do": "tap", "at": "slot 99999999999"}]})",
               "steps[0].at: 'slot 99999999999': expected slot I with whole numbers"},
        Broken{R"({"steps": [{"do": "tap", "at": "world 1e30,0,0"}]})",
               "steps[0].at: 'world 1e30,0,0': expected"},
        Broken{
            R"({"steps": [{"do": "wait", "seconds": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}]})",
            "steps[0].seconds: expected seconds from 0 to 36000, got "
            "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (72 bytes)"}));

TEST(ScenarioParse, AHugeBadValueIsCutInItsMessage) {
  // Lower-case letters, so the filler cannot be mistaken for the capital X that marks where it
  // goes.
  const std::string huge(10'000, 'x');
  // Each step has one X where the huge text goes: an action, a check, a cell, a state, an outcome,
  // a screen name and, in the last one, a field's own name.
  for (const char* step :
       {R"({"do": "X"})", R"({"expect": "X"})", R"({"expect": "cell", "at": "X"})",
        R"({"expect": "cell", "at": "1,1", "state": "X"})", R"({"expect": "level", "is": "X"})",
        R"({"expect": "screen", "name": "X"})", R"({"do": "wait", "seconds": 1, "X": 1})"}) {
    std::string json = std::string(R"({"steps": [)") + step + "]}";
    // Finds the first capital X. The wrapper around the step has none, so the marker is what gets
    // replaced.
    json.replace(json.find('X'), 1, huge);
    const auto s = ParseScenario(Parse(json), "bad.json");
    ASSERT_FALSE(s.Ok()) << step;
    // The value alone is 10,000 bytes, so a message under 400 cannot contain it whole. The
    // "bytes)" ending checked next shows that it was shortened with a note of its size rather than
    // dropped.
    EXPECT_LT(s.Error().size(), 400u) << step;
    EXPECT_NE(s.Error().find("bytes)"), std::string::npos) << s.Error();
  }
}

}  // namespace
}  // namespace mk
