// A game scene's level side for one test: a small catalogue and packs, the
// progression values and container, a three-level list, the save manager
// and the builder's object (builder, mission controller, mode creator).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "game/data/BaseData.h"
#include "game/data/CellData.h"
#include "game/data/JsonManager.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UnitData.h"
#include "game/economy/LevelMissionController.h"
#include "game/grid/GridEditorDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelSettingSO.h"
#include "game/level/LevelSettingsManager.h"

namespace mk::test {

// Objects here refer to each other by raw pointer: packs to items, the editor to packs, levels to
// the mode and editor, the list to levels. All of these are fixture members, so they live for the
// whole test.
class LevelTest : public ::testing::Test {
 protected:
  LevelTest() {
    // The builder keeps the level it built last in static state. Clearing it here and in the
    // destructor stops a test from seeing pointers into a previous fixture's levels.
    LevelCreateManager::ResetStatics();
    crate.prefabDataType = hay.prefabDataType = PrefabDataTypes::Cell;
    ground.prefabDataType = PrefabDataTypes::Shelter;
    bomb.prefabDataType = PrefabDataTypes::Boaster;
    unitPack.pDataList = {&chick, &hen};
    cellPack.pDataList = {&crate, &hay};
    shelterPack.pDataList = {&ground};
    boosterPack.pDataList = {&bomb};
    editor.cellShelters = &shelterPack;
    editor.cellStatePack = &cellPack;
    editor.boasterPack = &boosterPack;

    progress.baseDataSoArray = {&level, &fakeLevel, &levelName};
    // The names become Level_0, Level_1 and Level_2, and a level's save file is named after it.
    // The list keeps raw pointers, which stay valid as the vector grows because the levels are
    // held through unique_ptr.
    for (int i = 0; i < 3; ++i) {
      levels.push_back(std::make_unique<LevelSO>("Level_" + std::to_string(i)));
      levels.back()->levelSettingSO = &mode;
      levels.back()->gridSettings.editorDataSO = &editor;
      levels.back()->gridSettings.unitPack = &unitPack;
      list.levels.push_back(levels.back().get());
    }
    for (BaseData* v : std::vector<BaseData*>{&level, &fakeLevel, &levelName}) v->OnAssetLoaded();
    progress.OnAssetLoaded();
    for (auto& l : levels) l->OnAssetLoaded();

    saves = eng::CreateGameObject("Saves")->AddComponent<JsonManager>();
    saves->gameDataSc = {&progress};
    saves->levelList = &list;

    eng::GameObject* builderObject = eng::CreateGameObject("Level Create Manager");
    {
      eng::BuildScope scope;  // siblings first, as the scene builds it
      missions = builderObject->AddComponent<LevelMissionController>();
      settings = builderObject->AddComponent<LevelSettingsManager>();
      builder = builderObject->AddComponent<LevelCreateManager>();
    }
    // The list and the values are set after the component is added. The stored level is built on
    // the first engine tick, so a test can still change progress or the list before then.
    progression = eng::CreateGameObject("Level Data Manager")->AddComponent<LevelDataManager>();
    progression->levelCollectorSo = &list;
    progression->levelDataSo = &progress;
    // Drops what the setup logged, so exact comparisons with Lines() see only what the test
    // causes.
    log.Clear();
  }
  ~LevelTest() override { LevelCreateManager::ResetStatics(); }

  // One design cell at (x, z).
  static InitialGridBoard Board(GridState state, int x, int z, std::vector<const PrefabData*> cells,
                                std::vector<const PrefabData*> units) {
    // Only the position is copied into the id record. Its cell, unit and shelter ids keep their
    // defaults, so a test that needs ids in the saved board sets them itself.
    InitialGridBoard b;
    b.gridState = state;
    b.x = x;
    b.z = z;
    b.cells = std::move(cells);
    b.units = std::move(units);
    b.initialGridBoardData.x = x;
    b.initialGridBoardData.z = z;
    return b;
  }
  // An amount of 0 means the builder counts the item on the board; any other amount is kept.
  static MissionData Goal(const PrefabData* item, int amount) {
    MissionData m;
    m.data.prefabData = item;
    m.data.saveInPrefabData = true;  // the design's flag; the board data's copy must say false
    m.data.show = true;
    m.missionAmount = amount;
    return m;
  }
  // The value is stored as text, and std::stoi throws if that text does not start with a number.
  int Read(BaseData& value) const { return std::stoi(value.parameters.Value); }
  void SetProgress(int levelValue, int fakeValue) {
    level.CleanAndUpdate(std::to_string(levelValue));
    fakeLevel.CleanAndUpdate(std::to_string(fakeValue));
  }
  // Whether a line contains `part`.
  bool Logged(const std::string& part) const { return log.Mentions(part); }
  // Debug lines are left out because the grid stub logs its cell count at that level, which would
  // upset exact comparisons.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const eng::LogLine& line : log.Lines())
      if (line.level != eng::LogLevel::Debug) out.push_back(line.text);
    return out;
  }

  // The engine is declared first so that it exists before the constructor body creates game
  // objects.
  eng::Engine engine;
  eng::test::TempFolder folder;
  eng::LogCapture log;

  UnitData chick{"Chick"}, hen{"Hen"}, bomb{"Bomb"};
  CellData crate{"Crate"}, hay{"HayBale"}, ground{"GroundCell"};
  PrefabDataPackSO unitPack{"UnitPack"}, cellPack{"CellPack"}, shelterPack{"ShelterPack"},
      boosterPack{"Boosters"};
  GridEditorDataSO editor{"GridEditor"};
  LevelSettingSO mode{"MergeMode"};

  // A new player's values: Level 0, FakeLevel 1, LevelName 1. Eight wins from here leave LevelName
  // at 9.
  DataSO level{"Level", DataValueTypes::Int, {"0", "0"}};
  DataSO fakeLevel{"FakeLevel", DataValueTypes::Int, {"1", "0"}};
  DataSO levelName{"LevelName", DataValueTypes::Int, {"1", "0"}};
  LevelDataSO progress{"LevelData", "Level_Data"};
  std::vector<std::unique_ptr<LevelSO>> levels;
  LevelCollectorSO list;

  // The components belong to the engine's world, not to the fixture. These pointers must not be
  // used after a test loads another scene.
  JsonManager* saves = nullptr;
  LevelMissionController* missions = nullptr;
  LevelSettingsManager* settings = nullptr;
  LevelCreateManager* builder = nullptr;
  LevelDataManager* progression = nullptr;
};

}  // namespace mk::test
