// Levels, level modes, the grid packs and the level list as content.
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "game/data/TemplateRegistry.h"
#include "game/grid/GridEditorDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSettingSO.h"

namespace mk {
namespace {

// The catalogue sorts after the levels, so levels resolve before the packs fill their lists.
constexpr const char* kCatalogue = R"([
  {"kind": "CellData", "name": "Ground", "prefabDataType": "Shelter", "cellPrefab": "GridCell", "visual": {}},
  {"kind": "CellData", "name": "Sand", "prefabDataType": "Shelter", "cellPrefab": "GridCell", "visual": {}},
  {"kind": "CellData", "name": "Crate", "prefabDataType": "Cell", "cellPrefab": "CellBlock", "visual": {}},
  {"kind": "CellData", "name": "Stone", "prefabDataType": "Cell", "cellPrefab": "CellBlock", "visual": {}},
  {"kind": "UnitData", "name": "Chick", "unitPrefab": "Unit", "visual": {}},
  {"kind": "UnitData", "name": "Hen", "unitPrefab": "Unit", "visual": {}},
  {"kind": "UnitData", "name": "Goose", "unitPrefab": "Unit", "visual": {}},
  {"kind": "UnitData", "name": "Bomb", "prefabDataType": "Boaster", "unitPrefab": "Unit", "visual": {}},
  {"kind": "PrefabDataPackSO", "name": "Units", "pDataList": ["Chick", "Hen"]},
  {"kind": "PrefabDataPackSO", "name": "Cells", "pDataList": ["Crate", "Stone"]},
  {"kind": "PrefabDataPackSO", "name": "Shelters", "pDataList": ["Ground", "Sand"]},
  {"kind": "PrefabDataPackSO", "name": "Boosters", "pDataList": ["Bomb"]},
  {"kind": "GridEditorDataSO", "name": "Editor", "cellShelters": "Shelters", "cellStatePack": "Cells",
   "boasterPack": "Boosters"},
  {"kind": "LevelSettingSO", "name": "Merge", "levelStartAction": "Start",
   "features": [{"featurePrefab": "Slots", "spawnPos": [0, 0, -3]}], "afterDropUnitCanMove": false}
])";

// A level around a grid; `grid` is the text inside "grid": {...} after the packs.
std::string Level(const std::string& name, const std::string& grid, const std::string& extra = "") {
  // Both fragments are pasted in as they are, so their commas matter: `extra` comes before the
  // "grid" key and has to end with a comma, while `grid` comes last in its object and must not.
  // The size is fixed at 3 by 2, so a sound level needs two rows of three codes.
  return R"({"kind": "LevelSO", "name": ")" + name + R"(", "levelSettingSO": "Merge", )" + extra +
         R"("grid": {"width": 3, "height": 2, "unitPack": "Units", "editorData": "Editor", )" + grid + "}}";
}

// Base for the level tests: a sound catalogue is already in the folder, and a test adds just the
// level files it is about.
class LevelContent : public test::ContentFolderTest {
 protected:
  // The 'z_' prefix puts this file after 'a/level.json' in the loader's path order. Renaming it to
  // sort first would stop these tests from covering levels that refer to packs not yet filled.
  LevelContent() { Put("z_catalogue.json", kCatalogue); }
  // Looks up cells and units alike through their common base type. A misspelt name gives null, so
  // compare the result with a record instead of following it.
  const PrefabData* Entry(const char* name) const { return _db.Find<PrefabData>(name); }
};

// Follows one 3 by 2 map through the loader. The text reads like the board seen from above, top
// row first, so its second line '# c .' becomes records 0 to 2 with z = 0, and 'c  . b' becomes
// records 3 to 5 with z = 1. Columns are centred: a width of 3 gives x from -1 to 1. The double
// space in the first row is deliberate, as runs of spaces separate codes just like single ones.
TEST_F(LevelContent, AGridMapBecomesRecordsRowMajorFromTheBottomRow) {
  Put("a/level.json",
      Level("L1", R"("cellSize": [1.5, 2], "legend": {
        ".": {"state": "Empty"}, "#": {"state": "Close"},
        "c": {"state": "Cell", "cells": ["Crate", "Stone"], "units": ["Hen"]},
        "b": {"state": "Unit", "units": ["Bomb"], "shelter": "Sand"}},
        "rows": ["c  . b", "# c ."])",
            R"("tutorialActive": true, "levelSettings": {"isHaveTimer": true, "extraPlayTimeSecond": 5,
               "closeMergedGridPercent": 50, "closeCellPercent": 20, "unitSpawnPercent": 30, "gameScene": "Farm"},
             "levelCompleteMission": [{"item": "Crate", "type": "Sell", "amount": 3, "show": false}, {"item": "Hen"}],
             "levelCompleteRewards": [{"prefabData": "Crate", "value": 4, "saveInPrefabData": false}], )"));
  Put("a/list.json", R"({"kind": "LevelCollectorSO", "name": "LevelCollector", "levels": ["L1"]})");
  const ContentLoadReport report = Load();
  // Compares the texts instead of calling Ok(), so a failure prints the errors, and it stops here
  // before the lookups below follow pointers that a failed load could leave null.
  ASSERT_EQ(Lines(report), std::vector<std::string>{});

  const LevelSO* level = _db.Find<LevelSO>("L1");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(_db.Find<LevelCollectorSO>("LevelCollector")->levels,
            std::vector<LevelSO*>{_db.Find<LevelSO>("L1")});
  // The level keeps a pointer to the database it was loaded into, so that database has to outlive
  // any use of it.
  EXPECT_EQ(level->catalogue, &_db);
  EXPECT_TRUE(level->tutorialActive);
  EXPECT_EQ(level->levelSettingSO, _db.Find<LevelSettingSO>("Merge"));
  EXPECT_FALSE(level->levelSettingSO->afterDropUnitCanMove);
  EXPECT_EQ(level->levelSettingSO->features.at(0).spawnPos, eng::Vec3(0, 0, -3));
  EXPECT_EQ(level->levelSettings.extraPlayTimeSecond, 5);
  EXPECT_EQ(level->levelSettings.unitSpawnPercent, 30);
  EXPECT_EQ(level->levelSettings.gameScene, "Farm");
  ASSERT_EQ(level->levelCompleteMission.size(), 2u);
  EXPECT_EQ(level->levelCompleteMission[0].missionType, MissionType::Sell);
  EXPECT_EQ(level->levelCompleteMission[0].missionAmount, 3);
  EXPECT_FALSE(level->levelCompleteMission[0].data.show);
  // The second mission gives only its item, so its type and amount here are the defaults.
  EXPECT_EQ(level->levelCompleteMission[1].missionType, MissionType::Collect);
  EXPECT_EQ(level->levelCompleteMission[1].missionAmount, 0) << "0: every one on the board";
  EXPECT_EQ(level->levelCompleteRewards.at(0).value, 4);

  const GridSettings& grid = level->gridSettings;
  EXPECT_EQ(grid.boardSettings.gridWidth, 3);
  EXPECT_EQ(grid.boardSettings.gridCellSize, eng::Vec2(1.5f, 2.f));
  // The level's JSON sets cellSize but no shelterSize, so the two differ: 1.5 by 2 against 2 by 2.
  EXPECT_EQ(grid.boardSettings.shelterSize, eng::Vec2(2.f, 2.f));
  EXPECT_EQ(grid.editorDataSO, _db.Find<GridEditorDataSO>("Editor"));
  // What one record must hold. The shelter is kept both as a pointer and as a number, and the two
  // have to agree: shelterId is the entry's index in the 'Shelters' pack, where Ground is 0 and
  // Sand is 1.
  struct Want {
    int x, z;
    GridState state;
    const char* shelter;
    int shelterId;
  };
  // Listed in record order, bottom row first. Only the code 'b' names a shelter, so the other five
  // squares fall back to Ground, the first entry of the pack.
  const Want want[] = {{-1, 0, GridState::Close, "Ground", 0}, {0, 0, GridState::Cell, "Ground", 0},
                       {1, 0, GridState::Empty, "Ground", 0},  {-1, 1, GridState::Cell, "Ground", 0},
                       {0, 1, GridState::Empty, "Ground", 0},  {1, 1, GridState::Unit, "Sand", 1}};
  // Has to be an ASSERT: the loop and the checks after it index up to record 5.
  ASSERT_EQ(grid.initialGridBoards.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const InitialGridBoard& b = grid.initialGridBoards[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.x, want[i].x);
    EXPECT_EQ(b.z, want[i].z);
    EXPECT_EQ(b.gridState, want[i].state);
    EXPECT_EQ(b.cellShelter, Entry(want[i].shelter));
    // The position and state are stored twice, on the record and in the numeric data inside it, so
    // both copies are checked.
    EXPECT_EQ(b.initialGridBoardData.x, want[i].x);
    EXPECT_EQ(b.initialGridBoardData.z, want[i].z);
    EXPECT_EQ(b.initialGridBoardData.gridStateId, static_cast<int>(want[i].state));
    EXPECT_EQ(b.initialGridBoardData.cellShelterId, want[i].shelterId);
  }
  // Record 1 is the 'c' of the bottom row, at x = 0, z = 0.
  const InitialGridBoard& covered = grid.initialGridBoards[1];
  EXPECT_EQ(covered.cells, (std::vector<const PrefabData*>{Entry("Crate"), Entry("Stone")}));
  EXPECT_EQ(covered.units, std::vector<const PrefabData*>{Entry("Hen")});
  // Here y is the index in the pack: Crate is 0 and Stone is 1 in 'Cells'. The order of the legend
  // is kept, and that order is the stacking order, bottom block first.
  EXPECT_EQ(covered.initialGridBoardData.cellIds, (std::vector<eng::Vec3>{{0, 0, 0}, {0, 1, 0}}));
  // Hen is the second entry of 'Units', hence y = 1.
  EXPECT_EQ(covered.initialGridBoardData.unitIds, (std::vector<eng::Vec3>{{0, 1, 0}}));
  // Record 5 is the 'b' in the top right corner. Bomb is entry 0 of 'Boosters', so y is 0, and x =
  // 1 is what tells it apart from Chick, which is entry 0 of the unit pack.
  EXPECT_EQ(grid.initialGridBoards[5].initialGridBoardData.unitIds, (std::vector<eng::Vec3>{{1, 0, 0}}))
      << "a booster is written with the booster pack's selector";
}

// Like the table for broken folders, but a row needs just one file because the catalogue is
// shared.
struct BrokenLevelCase {
  const char* label;
  // The full text of a/level.json, not a path or a level name. Most rows build it with Level();
  // LevelFields and LevelLists write it out, as they break parts that Level() fixes or hold other
  // kinds of asset.
  std::string level;
  std::vector<std::string> errors;  // exactly these, in this order
};

// Since the catalogue from LevelContent loads without errors, whatever is reported comes from the
// level file of the row.
class BrokenLevel : public LevelContent, public ::testing::WithParamInterface<BrokenLevelCase> {};

TEST_P(BrokenLevel, ReportsFileAndPath) {
  Put("a/level.json", GetParam().level);
  // The comparison covers the whole report, so the catalogue must stay free of errors: a mistake
  // there would fail the rows of this table together.
  EXPECT_EQ(Lines(Load()), GetParam().errors);
}

// Knows just the codes '.' and 'c', which makes 'x' an unknown one. It ends with a comma because
// "rows" follows it.
constexpr const char* kLegend =
    R"("legend": {".": {"state": "Empty"}, "c": {"state": "Cell", "cells": ["Crate"]}}, )";

// Indices in messages follow the text, not the board: rows[0] is the top line. In LegendEntries
// 'Goose' exists in the catalogue but not in 'Units', so it passes the lookup and fails the later
// pack check, which is why its error comes last although it belongs to code 'u'. In LevelFields
// 'Cells' is a real pack, so each of its two entries is reported as no unit. In LevelLists neither
// name of list B is a level, so nothing is left in it and it gets the same 'at least one level'
// error as the empty list A.
const BrokenLevelCase kBrokenLevels[] = {
    {"RowsAgainstTheLegendAndSize",
     Level("L", std::string(kLegend) + R"("rows": ["c . c .", ". x ."])"),
     {"content/a/level.json: grid.rows[0]: 4 codes; the width is 3",
      "content/a/level.json: grid.rows[1][1]: no legend code 'x'"}},
    {"TooFewRows",
     Level("L", std::string(kLegend) + R"("rows": ["c . c"])"),
     {"content/a/level.json: grid.rows: 1 rows; the height is 2"}},
    {"LegendEntries",
     Level("L", R"("legend": {"c": {"state": "Cell", "cells": ["Crate9", "Hen"]}, "u": {"state": "Unit",
        "units": ["Crate", "Goose"]}, "s": {"state": "Stone"}, "e": {"state": "Cell"}, "n": {"state": "Unit",
        "shelter": "Chick", "units": ["Chick"]}}, "rows": ["c u s", "e n n"])"),
     {"content/a/level.json: grid.legend.c.cells[0]: no catalogue entry 'Crate9'",
      "content/a/level.json: grid.legend.c.cells[1]: 'Hen' is a Unit entry; cells takes Cell entries",
      "content/a/level.json: grid.legend.u.units[0]: 'Crate' is a Cell entry; units takes Unit or Boaster "
      "entries",
      "content/a/level.json: grid.legend.s.state: 'Stone' is not one of Close, Empty, Cell, Unit, Null",
      "content/a/level.json: grid.legend.e: a Cell code needs 'cells': the blocks covering it, bottom first",
      "content/a/level.json: grid.legend.n.shelter: 'Chick' is not a Shelter entry",
      "content/a/level.json: grid.legend.u.units[1]: 'Goose' is not in the pack 'Units'; a saved board could "
      "not "
      "find it again"}},
    {"LevelFields",
     R"({"kind": "LevelSO", "name": "L", "levelSettingSO": "Tower", "levelSettings": {"unitSpawnPercent": 130},
         "levelCompleteMission": [{"item": "Crate", "type": "Buy", "amount": -2}],
         "grid": {"width": 0, "height": 1, "unitPack": "Cells", "editorData": "Units", "cellSize": [2],
                  "legend": {}, "rows": [""]}})",
     {"content/a/level.json: levelSettings.unitSpawnPercent: is a percentage: 0 to 100",
      "content/a/level.json: levelSettingSO: no level mode 'Tower'",
      "content/a/level.json: levelCompleteMission[0].type: 'Buy' is not one of Collect, Sell, Use",
      "content/a/level.json: levelCompleteMission[0].amount: must not be negative (0: every one on the "
      "board)",
      "content/a/level.json: grid.width: must be 1 or more",
      "content/a/level.json: grid.cellSize: expected [x, y] of numbers, got an array",
      "content/a/level.json: grid.editorData: no grid editor data 'Units' (that name is a PrefabDataPackSO)",
      "content/a/level.json: grid.unitPack: 'Cells' holds 'Crate' at [0], which is not a Unit entry",
      "content/a/level.json: grid.unitPack: 'Cells' holds 'Stone' at [1], which is not a Unit entry"}},
    {"LevelLists",
     R"([{"kind": "LevelCollectorSO", "name": "A", "levels": []},
         {"kind": "LevelCollectorSO", "name": "B", "levels": ["Nope", "Merge"]}])",
     {"content/a/level.json: [0].levels: must name at least one level",
      "content/a/level.json: [1].levels[0]: no level 'Nope'",
      "content/a/level.json: [1].levels[1]: no level 'Merge' (that name is a LevelSettingSO)",
      "content/a/level.json: [1].levels: must name at least one level"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevel, ::testing::ValuesIn(kBrokenLevels),
                         [](const ::testing::TestParamInfo<BrokenLevelCase>& c) {
                           // Labels have to be unique within this table only, as the suite's name
                           // is part of the full test name.
                           return std::string(c.param.label);
                         });

// Loading does not check template names: the catalogue loads cleanly although nothing has
// registered 'Slots' yet. The check is a second step, run on a loaded database against a registry.
TEST_F(LevelContent, TemplateNamesAreCheckedAgainstARegistry) {
  ASSERT_TRUE(Load().Ok());
  TemplateRegistry registry;
  // These are the templates the catalogue names, apart from 'Slots'. 'Start' is the
  // levelStartAction of the mode, so that field is covered by the check as well. Factories that
  // return null are enough, since the test is about names.
  for (const char* name : {"GridCell", "CellBlock", "Unit", "Start"})
    registry.Register(name, [](const TemplateArgs&) { return nullptr; });
  ContentErrors errors;
  CheckTemplateNames(_db, registry, errors);
  std::vector<std::string> lines;
  for (const ContentError& e : errors.All()) lines.push_back(e.Text());
  // The error still gives file and position after loading: the mode 'Merge' is the fourteenth
  // entry of the catalogue, so index 13.
  EXPECT_EQ(lines,
            std::vector<std::string>{"content/z_catalogue.json: [13].features[0].featurePrefab: no object "
                                     "template 'Slots'"});

  registry.Register("Slots", [](const TemplateArgs&) { return nullptr; });
  // A fresh collector is needed, because `errors` still holds the message from the first check.
  ContentErrors none;
  CheckTemplateNames(_db, registry, none);
  EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace mk
