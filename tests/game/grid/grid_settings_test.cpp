/*
 * Checks how a level definition maps between saved number ids and entries of its prefab packs, and
 * what it can count from its boards. LoadData goes from ids to references, FindIds gives the id of
 * a reference, and SettingsSet fills a fresh board with both forms in agreement. The counting
 * tests write references into the boards directly, so they need no loading step. Bad ids and
 * missing packs are covered too, since a level has to survive them without a crash.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

class GridSettingsTest : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineOptions{.seed = 3}};  // the seeded random source
  // packs has to stand before s, which is made from it and points at its entries. Members are
  // built in this order and destroyed in reverse.
  FarmPacks packs;
  GridSettings s = packs.Settings(3, 3);
};

TEST_F(GridSettingsTest, GetPrefabDataPicksThePackAndDrawsPastItsEnd) {
  EXPECT_EQ(s.GetPrefabData(1, PrefabDataTypes::Unit), &packs.hen);
  EXPECT_EQ(s.GetPrefabData(1, PrefabDataTypes::Cell), &packs.hay);
  EXPECT_EQ(s.GetPrefabData(0, PrefabDataTypes::Boaster), &packs.bomb);
  EXPECT_EQ(s.GetPrefabData(0, PrefabDataTypes::Shelter), &packs.ground);
  EXPECT_EQ(s.GetPrefabData(0, static_cast<PrefabDataTypes>(9)), nullptr);

  // An id at or past the end (or negative, from a damaged save) gives some entry of that pack.
  std::set<const PrefabData*> drawn;
  // Alternates between 3, the size of the unit pack, and -1. With even odds, forty draws would
  // miss one given entry far less than once in a million runs.
  for (int i = 0; i < 40; ++i) drawn.insert(s.GetPrefabData(i % 2 ? 3 : -1, PrefabDataTypes::Unit));
  EXPECT_EQ(drawn, (std::set<const PrefabData*>{&packs.chick, &packs.hen, &packs.rooster}));

  eng::LogCapture log;
  PrefabDataPackSO empty("Empty");
  // An empty pack has nothing to draw from, so the result is null and the log names the pack. A
  // level without a pack gives null as well.
  s.unitPack = &empty;
  EXPECT_EQ(s.GetPrefabData(0, PrefabDataTypes::Unit), nullptr);
  EXPECT_TRUE(log.Contains("GridSettings::GetPrefabData: pack 'Empty' is empty; add entries to it"));
  s.unitPack = nullptr;
  EXPECT_EQ(s.GetPrefabData(0, PrefabDataTypes::Unit), nullptr);
}

TEST_F(GridSettingsTest, FindIds) {
  struct Case {
    PrefabDataTypes tab;
    const PrefabData* entry;
    int id;
  };
  for (const Case c :
       {Case{PrefabDataTypes::Unit, &packs.rooster, 2}, Case{PrefabDataTypes::Cell, &packs.hay, 1},
        Case{PrefabDataTypes::Boaster, &packs.bomb, 0},
        Case{PrefabDataTypes::Unit, &packs.bomb, 0},  // not in the pack: same as the first
        Case{PrefabDataTypes::Shelter, &packs.ground, 0}})
    EXPECT_EQ(s.FindIds(c.tab, c.entry), c.id) << c.entry->Name();
  // Without a pack the answer is again 0, so an id of 0 does not prove that the entry was found.
  s.unitPack = nullptr;
  EXPECT_EQ(s.FindIds(PrefabDataTypes::Unit, &packs.rooster), 0);
}

TEST_F(GridSettingsTest, LoadDataTurnsIdsIntoReferences) {
  std::vector<InitialGridBoard> boards(2);
  // In a unit id, x selects the pack and y the entry in it. Both are truncated, not rounded: (0.9,
  // 1.9) becomes pack 0, entry 1, which is the hen.
  boards[0].initialGridBoardData = {.gridStateId = 3,
                                    .x = -1,
                                    .z = 2,
                                    .cellShelterId = 0,
                                    .unitIds = {{1.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {0.9f, 1.9f, 0.f}},
                                    .cellIds = {}};
  boards[1].units = {&packs.hen};  // emptied before loading
  boards[1].initialGridBoardData = {.gridStateId = 2,
                                    .x = 1,
                                    .z = 0,
                                    .cellShelterId = 0,
                                    .unitIds = {},
                                    .cellIds = {{0.f, 1.f, 0.f}, {0.f, 0.f, 0.f}}};
  s.LoadData(boards);
  EXPECT_EQ(boards[0].gridState, GridState::Unit);
  EXPECT_EQ(boards[0].x, -1);
  EXPECT_EQ(boards[0].z, 2);
  EXPECT_EQ(boards[0].cellShelter, &packs.ground);
  // Selector 1 is the booster pack; anything else (0.9 truncates to 0) the level's unit pack.
  EXPECT_EQ(boards[0].units, (std::vector<const PrefabData*>{&packs.bomb, &packs.rooster, &packs.hen}));
  EXPECT_EQ(boards[1].gridState, GridState::Cell);
  EXPECT_TRUE(boards[1].units.empty());
  // The list keeps the order of the ids: y = 1 is the hay and y = 0 the crate.
  EXPECT_EQ(boards[1].cells, (std::vector<const PrefabData*>{&packs.hay, &packs.crate}));

  // A saved unit id vector (1, 2, 0) vs (0, 2, 0).
  UnitData rocket("Rocket"), cannon("Cannon");
  PrefabDataPackSO boosters("Boosters");
  boosters.pDataList = {&packs.bomb, &rocket, &cannon};
  GridEditorDataSO editor("Editor");
  editor.boasterPack = &boosters;
  s.editorDataSO = &editor;
  std::vector<InitialGridBoard> pair(1);
  // Both ids name entry 2 and differ in the selector alone. The cannon is in no pack but the
  // editor data's booster pack, which shows where selector 1 looks.
  pair[0].initialGridBoardData.unitIds = {{1.f, 2.f, 0.f}, {0.f, 2.f, 0.f}};
  s.LoadData(pair);
  EXPECT_EQ(pair[0].units, (std::vector<const PrefabData*>{&cannon, &packs.rooster}));
}

TEST_F(GridSettingsTest, BoardUnitsAreDistinctFirstUnitsWithoutBoosters) {
  const PrefabData* a = &packs.chick;
  const PrefabData* b = &packs.hen;
  const PrefabData* c = &packs.rooster;
  const PrefabData* x = &packs.bomb;
  // The first unit of each entry counts whatever its state, so b on a closed cell and c on an
  // empty one are in. The c behind a on the first entry is not looked at, and the second a is a
  // repeat.
  s.initialGridBoards = {Entry(GridState::Unit, 0, 0, &packs.ground, {}, {a, c}),
                         Entry(GridState::Close, 0, 1, &packs.ground, {}, {b}),
                         Entry(GridState::Cell, 0, 2, &packs.ground, {&packs.crate}, {a}),
                         Entry(GridState::Unit, 1, 0, &packs.ground, {}, {x}),
                         Entry(GridState::Empty, 1, 1, &packs.ground, {}, {}),
                         Entry(GridState::Empty, 1, 2, &packs.ground, {}, {c})};
  EXPECT_EQ(s.GetBoardUnits(packs.boosters.pDataList), (std::vector<const PrefabData*>{a, b, c}));
  // With nothing to leave out, the booster x appears at its place in board order, between b and c.
  EXPECT_EQ(s.GetBoardUnits({}), (std::vector<const PrefabData*>{a, b, x, c}));
}

TEST_F(GridSettingsTest, CountsForGoals) {
  const PrefabData* a = &packs.chick;
  const PrefabData* k = &packs.crate;
  s.initialGridBoards = {Entry(GridState::Unit, 0, 0, &packs.ground, {}, {a, a}),   // 2
                         Entry(GridState::Empty, 0, 1, &packs.ground, {}, {a}),     // nothing
                         Entry(GridState::Cell, 0, 2, &packs.ground, {k, k}, {a}),  // 1 unit under blocks
                         Entry(GridState::Cell, 1, 0, &packs.ground, {k, &packs.hay, k}, {}),
                         Entry(GridState::Close, 1, 1, &packs.ground, {k}, {})};
  // 2 from the Unit entry plus 1 from under the blocks; the unit listed on the Empty entry adds
  // nothing.
  EXPECT_EQ(s.GetBoardSpecificPrefabCount(a), 3);
  // Each block counts, on Cell boards only.
  EXPECT_EQ(s.GetBoardSpecificPrefabCount(k), 4);
  EXPECT_EQ(s.GetBoardSpecificPrefabCount(&packs.hay), 1);
  // This one counts covered cells, not their blocks: two Cell entries, though they hold five
  // blocks.
  EXPECT_EQ(s.GetTotalLockCellCount(), 2);
}

TEST_F(GridSettingsTest, SettingsSetMakesABlankClosedBoardRowsOuter) {
  s.boardSettings.equalWidth = true;
  s.boardSettings.gridWidth = 2;
  s.boardSettings.gridHeight = 2;
  s.initialGridBoards = {Entry(GridState::Unit, 7, 7, nullptr)};
  // The width is made odd before the entries are created, so there are 3 x 2 = 6 of them. The old
  // entry at (7, 7) is dropped, not kept beside the new ones.
  s.SettingsSet();
  EXPECT_EQ(s.boardSettings.gridWidth, 3);
  ASSERT_EQ(s.initialGridBoards.size(), 6u);
  // Entry (x, z) sits at index z * 3 + (x + 1), so index 1 is (0, 0) and index 3 is (-1, 1).
  // GridSystem lists its cells column by column, so an index from one list does not fit the other.
  const InitialGridBoard& second = s.initialGridBoards[1];
  EXPECT_EQ(second.x, 0);
  EXPECT_EQ(second.z, 0);
  EXPECT_EQ(s.initialGridBoards[3].x, -1);
  EXPECT_EQ(s.initialGridBoards[3].z, 1);
  EXPECT_EQ(second.gridState, GridState::Close);
  EXPECT_EQ(second.cellShelter, &packs.ground);
  EXPECT_EQ(second.cells, (std::vector<const PrefabData*>{&packs.crate}));
  EXPECT_EQ(second.units, (std::vector<const PrefabData*>{&packs.chick}));
  EXPECT_EQ(second.initialGridBoardData.x, 0);
  // The saved ids are written along with the references. All zeros means the first entry of the
  // level's own pack, matching the chick and the crate above.
  EXPECT_EQ(second.initialGridBoardData.unitIds, (std::vector<eng::Vec3>{eng::Vec3{0.f}}));
  EXPECT_EQ(second.initialGridBoardData.cellIds, (std::vector<eng::Vec3>{eng::Vec3{0.f}}));
}

}  // namespace
}  // namespace mk::test
