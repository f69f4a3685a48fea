/*
 * Checks that a BoardData record survives the trip to JSON and back, refuses damaged input, copies
 * a level's design and follows a live cell. The JSON tests work without a board: a catalogue with
 * a single crate is enough to resolve goal items by name. The others use the board fixture plus a
 * level whose design points into the fixture's packs. Bad input is seen from two sides: FromJson
 * answers with an empty record and one warning, while Check returns an error that starts with the
 * path of the offending field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/AssetDatabase.h"
#include "game/grid/BoardData.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

// Takes the value without testing the result, so the text must be valid JSON. The damaged boards
// below are wrong in shape or range, not in syntax.
eng::Json Parse(const std::string& text) { return eng::ParseJson(text, "test").Value(); }

class BoardDataJsonTest : public ::testing::Test {
 protected:
  // Filed under the PrefabData base as well, which is the type goal items are looked up by. The
  // catalogue owns the entry, so the pointer is good for as long as the catalogue lives.
  BoardDataJsonTest() {
    catalogue.Add<CellData, PrefabData>(std::make_unique<CellData>("Crate"), "Crate", "CellData", "test", "");
    crate = catalogue.Find<PrefabData>("Crate");
  }
  AssetDatabase catalogue;
  const PrefabData* crate = nullptr;
};

TEST_F(BoardDataJsonTest, RoundTripIsByteForByte) {
  // Key order and number style are part of the check: ids are written as floats (1.0), while x and
  // z of an entry are whole numbers (-1).
  const std::string saved =
      R"({"lastRowId":3,"initialGridPos":[{"x":0.0,"y":0.0},{"x":-1.0,"y":2.0}],"initialGridBoardData":[)"
      R"({"gridStateId":1,"x":0,"z":0,"cellShelterId":0,"unitIds":[{"x":0.0,"y":2.0,"z":0.0}],"cellIds":[]},)"
      R"({"gridStateId":2,"x":-1,"z":2,"cellShelterId":1,"unitIds":[],"cellIds":[{"x":0.0,"y":1.0,"z":0.0},)"
      R"({"x":0.0,"y":0.5,"z":0.0}]}],"levelMissions":[{"data":{"saveInPrefabData":false,"show":true,)"
      R"("prefabData":"Crate","value":2},"missionType":0,"missionAmount":5},{"data":{"saveInPrefabData":false,)"
      R"("show":false,"prefabData":null,"value":0},"missionType":2,"missionAmount":0}]})";
  const BoardData board = BoardData::FromJson(Parse(saved), &catalogue);
  EXPECT_EQ(eng::DumpCompact(board.ToJson()), saved);
  EXPECT_EQ(board.lastRowId, 3);
  ASSERT_EQ(board.levelMissions.size(), 2u);
  // The goal item is saved as a name and comes back as the catalogue's own entry, not as a copy.
  EXPECT_EQ(board.levelMissions[0].data.prefabData, crate);
  EXPECT_EQ(board.levelMissions[1].missionType, MissionType::Use);
  EXPECT_EQ(board.initialGridBoardData[1].cellIds[1], eng::Vec3(0.f, 0.5f, 0.f));
  // A new record writes empty lists, and reads back as one.
  EXPECT_EQ(eng::DumpCompact(BoardData{}.ToJson()),
            R"({"lastRowId":0,"initialGridPos":[],"initialGridBoardData":[],"levelMissions":[]})");
  // Missing fields take their defaults and do not count as damage.
  EXPECT_TRUE(BoardData::FromJson(Parse("{}"), &catalogue).initialGridBoardData.empty());
}

// An unknown name costs the goal its item but keeps its value and amount. A prefabData of the
// wrong type, such as 7, empties the whole board in the next test.
TEST_F(BoardDataJsonTest, AGoalItemThatNoLongerExistsReadsAsNone) {
  eng::LogCapture log;
  const BoardData board = BoardData::FromJson(
      Parse(R"({"levelMissions":[{"data":{"prefabData":"OldCrate","value":4},"missionAmount":6}]})"),
      &catalogue);
  ASSERT_EQ(board.levelMissions.size(), 1u);
  EXPECT_EQ(board.levelMissions[0].data.prefabData, nullptr);
  EXPECT_EQ(board.levelMissions[0].data.value, 4);
  EXPECT_EQ(board.levelMissions[0].missionAmount, 6);
  EXPECT_TRUE(
      log.Contains("BoardData: goal item 'OldCrate' is no longer in the catalogue; the goal has no item"));
}

// One bad field discards the complete record, including the parts that were fine: the case with
// prefabData 7 also loses its valid lastRowId of 2.
TEST_F(BoardDataJsonTest, ADamagedBoardReadsAsEmpty) {
  for (const char* damaged : {
           R"([1, 2])",
           R"({"lastRowId":"two"})",
           R"({"initialGridPos":{"x":0}})",
           R"({"initialGridPos":[{"x":"0","y":0}],"initialGridBoardData":[{}]})",
           R"({"initialGridPos":[{"x":0,"y":0}],"initialGridBoardData":[]})",  // lists must pair up
           R"({"initialGridPos":[{"x":0,"y":0}],"initialGridBoardData":[{"gridStateId":9}]})",
           R"({"initialGridPos":[{"x":0,"y":0}],"initialGridBoardData":[{"unitIds":[[0,1,0]]}]})",
           R"({"initialGridPos":[{"x":0,"y":0}],"initialGridBoardData":[{"x":0.5}]})",
           R"({"lastRowId":2,"levelMissions":[{"data":{"prefabData":7}}]})",
           R"({"levelMissions":[{"missionType":5}]})",
           R"({"levelMissions":[{"data":[]}]})",
       }) {
    // A fresh capture for each case, so the count of one warning is not blurred by the cases
    // before it.
    eng::LogCapture log;
    const BoardData board = BoardData::FromJson(Parse(damaged), &catalogue);
    // Comparing the dumps covers all the fields that are saved, without naming them one by one.
    EXPECT_EQ(eng::DumpCompact(board.ToJson()), eng::DumpCompact(BoardData{}.ToJson())) << damaged;
    ASSERT_EQ(log.Lines().size(), 1u) << damaged;
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  }
}

TEST_F(BoardDataJsonTest, NumbersPastTheBoardAndMoreThanACellHoldsAreRefused) {
  // Wraps the fields into a board with a single position and a single entry, so that the two lists
  // pair up and the field itself is what gets refused.
  const auto entry = [](const std::string& fields) {
    return R"({"initialGridPos":[{"x":0,"y":0}],"initialGridBoardData":[{)" + fields + "}]}";
  };
  // The loop runs up to and including the limit, giving 65 ids where 64 are allowed. The first one
  // goes in without a comma.
  std::string units;
  for (std::size_t i = 0; i <= BoardData::kMaxUnitsPerCell; ++i)
    units += (i ? "," : "") + std::string(R"({"y":0})");
  // Values just past a type's range are covered as well as plain nonsense: 2147483648 is one more
  // than a 32-bit int holds, and 1e39 is beyond the largest float. -3e9 would fit a float and is
  // still refused as an id.
  const struct {
    std::string board;
    std::string error;
  } cases[] = {
      {R"({"lastRowId":100000000000000000000})", "board.lastRowId: expected a whole number from -1000000"},
      {entry(R"("x":2147483648)"), "board.initialGridBoardData[0].x: expected a whole number"},
      {R"({"initialGridPos":[{"x":1e39,"y":0}]})", "board.initialGridPos[0].x: expected a number from"},
      {entry(R"("unitIds":[{"x":0,"y":-3e9,"z":0}])"),
       "board.initialGridBoardData[0].unitIds[0].y: expected"},
      {entry(R"("unitIds":[)" + units + "]"),
       "board.initialGridBoardData[0].unitIds: expected at most 64 ids"},
      {R"({"initialGridPos":[{"x":0,"y":0},{"x":1,"y":0},{"x":2,"y":0}],"initialGridBoardData":[{},{},{}]})",
       "board.initialGridBoardData: expected at most one entry per cell of the design (2)"},
  };
  for (const auto& c : cases) {
    // Cut to 120 characters because the board with 65 ids would flood the failure output.
    SCOPED_TRACE(c.board.substr(0, 120));
    // The 2 is the number of cells in the design. The last case has three paired entries, so it
    // fails on that limit, while the one-entry boards stay within it.
    const eng::Result<void> checked = BoardData::Check(Parse(c.board), &catalogue, 2);
    // Stops here on an accepted board, since there would be no error to read on the next line.
    ASSERT_FALSE(checked);
    // rfind from position 0 finds the text only at the very start, so this is a prefix test and
    // the rest of the message may change freely.
    EXPECT_EQ(checked.Error().rfind(c.error, 0), 0u) << checked.Error();
  }
  // A well-formed entry passes under the same limit, which shows that the refusals above are not
  // caused by the wrapper.
  EXPECT_TRUE(BoardData::Check(Parse(entry(R"("unitIds":[{"x":0,"y":1,"z":0}])")), &catalogue, 2));
}

class BoardDataTest : public BoardTest {
 protected:
  // Declared in the derived fixture, so it is destroyed before the packs its design points at.
  LevelSO level{"Level_1"};
};

TEST_F(BoardDataTest, FirstBuildCopiesTheDesignAndTheGoals) {
  GridSettings& design = level.gridSettings;
  design = packs.Settings(2, 1);
  design.initialGridBoards = {Entry(GridState::Cell, -1, 0, &packs.ground, {&packs.hay}),
                              Entry(GridState::Unit, 0, 0, &packs.ground, {}, {&packs.hen})};
  // State 0 and position 9, 9 contradict the Cell entry at -1, 0 on purpose, so the checks below
  // can tell which of the two forms each saved field was taken from.
  design.initialGridBoards[0].initialGridBoardData = {
      .gridStateId = 0, .x = 9, .z = 9, .cellShelterId = 0, .unitIds = {}, .cellIds = {{0.f, 1.f, 0.f}}};
  design.initialGridBoards[1].initialGridBoardData.unitIds = {{0.f, 1.f, 0.f}};
  MissionData goal;
  goal.data.prefabData = &packs.crate;
  // Starts as true because the copy in the board data has to come out false.
  goal.data.saveInPrefabData = true;
  goal.data.show = true;
  goal.data.value = 1;
  goal.missionType = MissionType::Sell;
  goal.missionAmount = 4;
  level.levelCompleteMission = {goal};

  BoardData::SetBoardData(level);
  BoardData::SetMissionData(level);
  // A reference, not a copy, so the last check sees the effect of ClearBoardData.
  const BoardData& data = level.GetBoardData();
  ASSERT_EQ(data.initialGridBoardData.size(), 2u);
  EXPECT_EQ(data.initialGridPos, (std::vector<eng::Vec2>{{-1.f, 0.f}, {0.f, 0.f}}));
  // State and position come from the reference form, the ids from the id form.
  EXPECT_EQ(data.initialGridBoardData[0].gridStateId, 2);
  EXPECT_EQ(data.initialGridBoardData[0].x, -1);
  EXPECT_EQ(data.initialGridBoardData[0].cellIds, (std::vector<eng::Vec3>{{0.f, 1.f, 0.f}}));
  EXPECT_EQ(data.initialGridBoardData[1].unitIds, (std::vector<eng::Vec3>{{0.f, 1.f, 0.f}}));
  ASSERT_EQ(data.levelMissions.size(), 1u);
  EXPECT_FALSE(data.levelMissions[0].data.saveInPrefabData);
  EXPECT_EQ(data.levelMissions[0].data.prefabData, &packs.crate);
  EXPECT_EQ(data.levelMissions[0].data.value, 1);
  EXPECT_EQ(data.levelMissions[0].missionType, MissionType::Sell);
  EXPECT_EQ(data.levelMissions[0].missionAmount, 4);

  // Reading back gives entries in the id form: the hen's ids are there, but the list of unit
  // references stays empty.
  const std::vector<InitialGridBoard> back = data.GetInitialGridBoard();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[1].units.empty());
  EXPECT_EQ(back[1].initialGridBoardData.unitIds, data.initialGridBoardData[1].unitIds);

  // Made nonzero first, so the comparison proves that the row counter is reset along with the
  // lists.
  level.GetBoardData().lastRowId = 2;
  level.GetBoardData().ClearBoardData();
  EXPECT_EQ(eng::DumpCompact(data.ToJson()), eng::DumpCompact(BoardData{}.ToJson()));
}

TEST_F(BoardDataTest, UpdateFollowsTheCellAndKeepsLostUnitIds) {
  BuildUniform(1, 1, GridState::Unit, {}, {&packs.hen, &packs.hen});
  BoardData data;
  // Positions and entries are paired by index. The update finds its entry through the position, so
  // both lists need one element here.
  data.initialGridPos = {{0.f, 0.f}};
  data.initialGridBoardData.resize(1);
  // A leftover id that differs from what the update writes, so two zero vectors afterwards mean
  // the list was replaced and not added to.
  data.initialGridBoardData[0].unitIds = {{0.f, 1.f, 0.f}};
  GridCell* cell = At(0, 0);

  // Without the level's settings a unit is written as entry 0; one vector per unit standing there.
  data.UpdateBoardData({0.f, 0.f}, *cell);
  EXPECT_EQ(data.initialGridBoardData[0].gridStateId, 3);
  EXPECT_EQ(data.initialGridBoardData[0].unitIds, (std::vector<eng::Vec3>(2, eng::Vec3{0.f})));

  // The last unit merges away: the state follows, the ids stay for a later opening.
  cell->SetGridState(GridState::Empty);
  data.UpdateBoardData({0.f, 0.f}, *cell);
  EXPECT_EQ(data.initialGridBoardData[0].gridStateId, 1);
  EXPECT_EQ(data.initialGridBoardData[0].unitIds.size(), 2u);

  // Unit with nobody standing there.
  cell->SetGridState(GridState::Unit);
  eng::LogCapture log;
  data.UpdateBoardData({0.f, 0.f}, *cell);
  EXPECT_TRUE(data.initialGridBoardData[0].unitIds.empty());
  EXPECT_TRUE(log.Contains("unit check!"));

  // A position the record does not hold is not saved.
  data.initialGridBoardData[0].gridStateId = 0;
  // The cell is still in the Unit state, so a write to the wrong entry would turn the 0 set above
  // into 3.
  data.UpdateBoardData({5.f, 0.f}, *cell);
  EXPECT_EQ(data.initialGridBoardData[0].gridStateId, 0);
}

TEST_F(BoardDataTest, SavesFindNoBoardBeforeTheLevelIsRecorded) {
  // The precondition of the test: without a recorded level there is no record for the saves to
  // reach.
  ASSERT_EQ(LevelCreateManager::GetBoardData(), nullptr);
  BuildUniform(1, 1, GridState::Empty);  // every state change saves; nothing to save into yet
  // A null cell has to be tolerated as well while there is no board data.
  BoardData::SaveBoardData(nullptr);
  BoardData::SaveBoardData(At(0, 0));
  EXPECT_EQ(At(0, 0)->GetGridState(), GridState::Empty);
}

}  // namespace
}  // namespace mk::test
