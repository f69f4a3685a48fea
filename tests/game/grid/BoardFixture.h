// A small farm board for the grid tests: the managers, a board parent, the
// shared packs (a ground shelter, two blocks, two units, a booster) and a
// test unit template, stepped in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/data/CellData.h"
#include "game/data/TemplateRegistry.h"
#include "game/data/UiPrefabData.h"
#include "game/data/UnitData.h"
#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridSettings.h"
#include "game/units/Unit.h"

namespace mk::test {

// Step length BoardTest::Frames hands to the engine, so Frames(30) runs half a second of game
// time.
inline constexpr float kFrame = 1.f / 60.f;

// A unit that records how it was placed.
class TestUnit : public Unit {
 public:
  // Takes the cell and counts the call without touching the transform. Units placed by a board
  // build arrive here, so a test can tell that path from SetGridCell by the two counters.
  void SetGridCellFast(GridCell* cell) override {
    CurrentGridCell = cell;
    ++fastPlacements;
  }
  void SetGridCell(GridCell* cell) override {
    CurrentGridCell = cell;
    ++movedPlacements;
  }
  // The cast yields null when the entry is null or is not a UnitData, so a wrong pack entry shows
  // up as a unit without data.
  void SetUnitSO(const PrefabData* entry) override { UnitPrefabData = dynamic_cast<const UnitData*>(entry); }
  int fastPlacements = 0;
  int movedPlacements = 0;
};

inline void RegisterTestUnitTemplate() {
  if (TemplateRegistry::Shared().Has("TestUnit")) return;  // by an earlier test of this run
  // The lambda captures nothing, so it stays usable after the fixture that registered it is gone.
  TemplateRegistry::Shared().Register("TestUnit", [](const TemplateArgs&) {
    eng::GameObject* go = eng::CreateGameObject("TestUnit");
    go->AddComponent<TestUnit>();
    return go;
  });
}

// Catalogue entries and packs, owned by the test.
struct FarmPacks {
  CellData ground{"GroundCell"};
  CellData crate{"Crate"};
  CellData hay{"HayBale"};
  UnitData chick{"Chick"}, hen{"Hen"}, rooster{"Rooster"}, bomb{"Bomb"};
  PrefabDataPackSO shelters{"ShelterPack"}, cellPack{"CellPack"}, unitPack{"UnitPack"},
      boosters{"BoosterPack"};
  GridEditorDataSO editor{"GridEditorData"};
  DataSO coinBalance{"Coin", DataValueTypes::Int};
  UiPrefabData coinItem{"Coin"};

  // Wires the entries to each other by address. A copied FarmPacks would still point at the
  // entries of its source, so pass it by reference.
  FarmPacks() {
    // Coins paid out for this item land in coinBalance, where the tests read the total as text.
    coinItem.baseData = &coinBalance;
    ground.prefabDataType = PrefabDataTypes::Shelter;
    ground.cellPrefab.name = "GridCell";
    for (CellData* c : {&crate, &hay}) {
      c->prefabDataType = PrefabDataTypes::Cell;
      c->cellPrefab.name = "CellBlock";
      // Both block kinds share one height, so the third block of a stack rests on 2 x 0.3 = 0.6
      // board units whatever the mix.
      c->cellPrefab.parameters = {{"stackHeight", 0.3}};
      c->visual.color = {0.69f, 0.48f, 0.26f};
    }
    EventData coin;
    coin.saveInPrefabData = false;  // the block's reward must come out marked true
    coin.prefabData = &coinItem;
    coin.value = 2;
    // The crate alone carries a reward; hay has none, so breaking both kinds shows which one paid.
    crate.rewardData = {coin};
    // Must match the name used in RegisterTestUnitTemplate, or these entries would not reach
    // TestUnit.
    for (UnitData* u : {&chick, &hen, &rooster, &bomb}) u->unitPrefab.name = "TestUnit";
    bomb.prefabDataType = PrefabDataTypes::Boaster;
    shelters.pDataList = {&ground};
    cellPack.pDataList = {&crate, &hay};
    unitPack.pDataList = {&chick, &hen, &rooster};
    boosters.pDataList = {&bomb};
    editor.cellShelters = &shelters;
    editor.cellStatePack = &cellPack;
    editor.boasterPack = &boosters;
  }

  // Returns settings with an empty entry list. They point into this object, so they must not
  // outlive it.
  GridSettings Settings(int width, int height) const {
    GridSettings s;
    s.boardSettings.gridWidth = width;
    s.boardSettings.gridHeight = height;
    s.unitPack = &unitPack;
    s.editorDataSO = &editor;
    return s;
  }
};

// Fills the reference form alone and leaves the id form, initialGridBoardData, at its defaults. A
// null shelter is accepted here so that tests can describe a bad entry.
inline InitialGridBoard Entry(GridState state, int x, int z, const PrefabData* shelter,
                              std::vector<const PrefabData*> cells = {},
                              std::vector<const PrefabData*> units = {}) {
  InitialGridBoard b;
  b.gridState = state;
  b.x = x;
  b.z = z;
  b.cellShelter = shelter;
  b.cells = std::move(cells);
  b.units = std::move(units);
  return b;
}

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    RegisterTestUnitTemplate();
    eng::GameObject* managers = eng::CreateGameObject("Managers");
    register_ = managers->AddComponent<GridObjectsManager>();
    creator = managers->AddComponent<CreateGridObjects>();
    manager = managers->AddComponent<GridManager>();
    board = eng::CreateGameObject("Board");
    creator->gridParent = board;
    manager->createGridObjects = creator;
  }

  // A width x height board of `state` cells over the whole of it.
  void BuildUniform(int width, int height, GridState state, std::vector<const PrefabData*> cells = {},
                    std::vector<const PrefabData*> units = {}) {
    // Replaces the settings as a whole, which drops entries left by an earlier setup. The columns
    // are centred on zero: a board 4 wide runs from x = -2 to 1.
    settings = packs.Settings(width, height);
    const BoardSettings& b = settings.boardSettings;
    for (int z = 0; z < height; ++z)
      for (int x = b.GetStartValue(); x < b.GetEndValue(); ++x)
        settings.initialGridBoards.push_back(Entry(state, x, z, &packs.ground, cells, units));
    Build();
  }
  void Build() {
    // The grid has to exist first, since the objects are then created for its cells.
    manager->CreateGrid(settings);
    manager->CreateGridObjects(settings.initialGridBoards);
  }
  GridCell* At(int x, int z) const { return manager->GetGridCellAtGridPosition({x, z}); }
  // Dereferences the cell unchecked, so ask for positions on the built board.
  CellShelter* ShelterAt(int x, int z) const { return At(x, z)->GetCellShelter(); }
  void Frames(int n) { engine.RunFrames(n, kFrame); }

  // Declared ahead of the engine, so it is already capturing while the engine starts and still is
  // while it shuts down.
  eng::LogCapture quiet;  // blocks break without the feedback presets of a game scene
  eng::Engine engine{eng::EngineOptions{.seed = 11}};
  FarmPacks packs;
  GridSettings settings;
  // The trailing underscore is needed because register is a reserved word in C++.
  GridObjectsManager* register_ = nullptr;
  CreateGridObjects* creator = nullptr;
  GridManager* manager = nullptr;
  eng::GameObject* board = nullptr;
};

}  // namespace mk::test
