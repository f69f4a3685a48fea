// A small board with cell objects and unit kinds made from the "Unit"
// template, for unit and row tests. One engine per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/UnitData.h"
#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"
#include "game/ui/UIEvents.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"

namespace mk::testing {

class UnitBoard : public ::testing::Test {
 protected:
  ~UnitBoard() override {
    LevelCreateManager::SetLevelData(nullptr, {});
    UIEvents::IsPopupActive = false;
  }

  // A unit kind drawn by `templateName`.
  UnitData* Kind(const std::string& name, const std::string& templateName = "Unit") {
    auto kind = std::make_unique<UnitData>(name);
    kind->unitPrefab.name = templateName;
    kind->visual.size = {0.5f, 0.6f, 0.5f};
    _kinds.push_back(std::move(kind));
    return _kinds.back().get();
  }

  // A width x height board of Empty cells, each with a shelter object and a unit parent.
  void MakeBoard(int width, int height) {
    settings.boardSettings.gridWidth = width;
    settings.boardSettings.gridHeight = height;
    GridManager* manager = GridManager::Instance();
    manager->CreateGrid(settings);
    for (GridCell* cell : manager->GetGridSystem()->Cells()) {
      eng::GameObject* go = eng::CreateGameObject(cell->GetGridPosition().ToString());
      go->GetTransform().SetPosition(manager->GetGridSystem()->GetWorldPosition(cell->GetGridPosition()));
      auto* shelter = go->AddComponent<CellShelter>();
      shelter->stateParents.unitStateParent = eng::CreateGameObject("units", &go->GetTransform());
      cell->SetCellObject(shelter);
      cell->SetGridState(GridState::Empty);
    }
    rows.lastRowId = 0;
    GridCheckBottomRow::Instance()->SetRowCount(&rows);
  }

  GridCell* Cell(int x, int z) const { return GridManager::Instance()->GetGridCellAtGridPosition({x, z}); }
  Unit* Place(int x, int z, const UnitData* kind) {
    return UnitCreator::CreateGridUnit(Cell(x, z), false, kind);
  }

  void Frames(int n) { engine.RunFrames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.999f)); }
  static double Now() { return eng::Time::Seconds(); }

  std::vector<std::unique_ptr<UnitData>> _kinds;  // outlive the engine's objects
  GridSettings settings;
  BoardData rows;
  eng::Engine engine;
};

}  // namespace mk::testing
