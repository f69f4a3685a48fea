// Everything of the grid manager but the row cleaning (GridManagerRows.cpp).
#include "game/grid/GridManager.h"

#include "engine/core/Log.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/GridSettings.h"

namespace mk {

// The scene's reference wins; the shared instance is used only when that is unset or gone.
mk::CreateGridObjects& GridManager::Creator() {
  if (mk::CreateGridObjects* c = createGridObjects.Get()) return *c;
  return *mk::CreateGridObjects::Instance();
}

void GridManager::CreateGrid(GridSettings& newGridSettings) {
  _gridSettings = &newGridSettings;
  // Runs while _gridSystem still holds the old board, so its cells and scene objects go before the
  // new board takes its place.
  RemoveGridSystem();
  _gridSystem = GridCreator::CreateGrid(newGridSettings);
}

void GridManager::CreateGridObjects(std::vector<InitialGridBoard>& initialGridBoard) {
  if (!_gridSystem) {
    eng::Log::Error("GridManager::CreateGridObjects: no board yet; call CreateGrid first");
    return;
  }
  Creator().CreateGridObject(initialGridBoard, *_gridSystem);
}

void GridManager::RemoveGridSystem() {
  if (_gridSystem) GridCreator::DestroyGrid(*_gridSystem);
  Creator().DestroyGridObjects();
}

namespace {

// What the rules see before a board is built.
class NoBoard final : public rules::BoardView {
 public:
  // No position has a cell, so rules can be asked before the first level is built without a null
  // check.
  bool HasCell(GridPosition) const override { return false; }
  GridState StateAt(GridPosition) const override { return GridState::Null; }
  int BlockCountAt(GridPosition) const override { return 0; }
  const UnitData* FirstUnitKindAt(GridPosition) const override { return nullptr; }
  const PrefabData* HiddenKindAt(GridPosition) const override { return nullptr; }
};

}  // namespace

const rules::BoardView& GridManager::Board() const {
  // Static, so the returned reference outlives the call. A reference to a real board is good only
  // until the next CreateGrid.
  static const NoBoard none;
  if (_gridSystem) return *_gridSystem;
  return none;
}

GridCell* GridManager::GetGridCell(eng::Vec3 worldPos) const {
  // The world position is first turned into a grid position, then looked up like any other.
  return _gridSystem ? _gridSystem->GetGridCell(_gridSystem->GetGridPosition(worldPos)) : nullptr;
}

GridCell* GridManager::GetGridCellAtGridPosition(GridPosition gridPosition) const {
  return _gridSystem ? _gridSystem->GetGridCell(gridPosition) : nullptr;
}

}  // namespace mk
