// Stand-ins for board code built elsewhere, so the
// unit tests link before that code lands. Delete once it has.
#include <algorithm>

#include "engine/core/World.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSettings.h"
#include "game/grid/GridSystem.h"
#include "game/units/Unit.h"

namespace mk {

void CellShelter::SetGridCell(GridCell* newGridCell) { _gridCell = newGridCell; }
// Any state but Unit empties the unit list, so setting a cell to Empty or Close also drops its
// units.
void CellShelter::SetType(GridState newState) {
  if (newState != GridState::Unit) unitList.clear();
  _previousGridState = newState;
}

// Links both ways, so the shelter can find its cell. Null just detaches on the side of the cell.
void GridCell::SetCellObject(CellShelter* shelter) {
  _cellShelter = shelter;
  if (shelter) shelter->SetGridCell(this);
}
void GridCell::SetGridState(GridState state) {
  _gridState = state;
  if (CellShelter* s = GetCellShelter()) s->SetType(state);
}
namespace {
// The cell must already have a shelter. Without a unit parent object, the unit hangs directly
// under the shelter.
void Attach(GridCell& cell, Unit* unit) {
  CellShelter* s = cell.GetCellShelter();
  s->unitList.emplace_back(unit);
  eng::GameObject* parent = s->stateParents.unitStateParent.Get();
  unit->GetTransform().SetParent(parent ? &parent->GetTransform() : &s->GetTransform());
}
}  // namespace
void GridCell::SetUnit(Unit* unit) {
  if (!unit) return ClearUnit();
  Attach(*this, unit);
  unit->SetGridCell(this);
  // Set after the unit is in the list; the Unit state is the one that leaves the list intact.
  SetGridState(GridState::Unit);
}
// Same steps as SetUnit, but the unit is told through SetGridCellFast.
void GridCell::SetUnitFast(Unit* unit) {
  if (!unit) return ClearUnit();
  Attach(*this, unit);
  unit->SetGridCellFast(this);
  SetGridState(GridState::Unit);
}
// Null stands for both a missing shelter and an empty list, so a list that is returned has a first
// element, which GetBaseUnit relies on.
const std::vector<eng::Ref<Unit>>* GridCell::GetUnitList() const {
  CellShelter* s = GetCellShelter();
  return s && !s->unitList.empty() ? &s->unitList : nullptr;
}
Unit* GridCell::GetBaseUnit() const {
  const auto* list = GetUnitList();
  return list ? list->front().Get() : nullptr;
}
// Empties the list but leaves the grid state alone; a caller that wants an Empty cell sets that
// itself.
void GridCell::ClearUnit() {
  if (CellShelter* s = GetCellShelter()) s->unitList = {};
}
void GridCell::HighLightControl(bool isActive) { (void)isActive; }

// Columns run from the start value up to, but not including, the end value. _gridCells owns the
// cells, while _order keeps plain pointers to them in creation order, column by column.
GridSystem::GridSystem(BoardSettings& boardSettings) : _boardSettings(&boardSettings) {
  for (int x = boardSettings.GetStartValue(); x < boardSettings.GetEndValue(); ++x)
    for (int z = 0; z < boardSettings.gridHeight; ++z) {
      auto cell = std::make_unique<GridCell>(GridPosition{x, z});
      _order.push_back(cell.get());
      _gridCells[{x, z}] = std::move(cell);
    }
}
// The y of the cell size is the depth along world z: cell (-1, 2) lies at -1 * size.x and 2 *
// size.y.
eng::Vec3 GridSystem::GetWorldPosition(GridPosition p) const {
  return {_boardSettings->gridCellSize.x * static_cast<float>(p.x), 0.f,
          _boardSettings->gridCellSize.y * static_cast<float>(p.z)};
}
GridCell* GridSystem::GetGridCell(GridPosition p) const {
  auto it = _gridCells.find(p);
  return it == _gridCells.end() ? nullptr : it->second.get();
}
void GridSystem::RemoveGridSystem() {
  // The plain pointers go before the cells they point to.
  _order.clear();
  _gridCells.clear();
}
std::unique_ptr<GridSystem> GridCreator::CreateGrid(GridSettings& gridSettings) {
  return std::make_unique<GridSystem>(gridSettings.boardSettings);
}

void GridManager::CreateGrid(GridSettings& newGridSettings) {
  // Only the address is kept, so the settings must outlive their use by the manager. Replacing the
  // grid below frees the old cells, and pointers to them end there.
  _gridSettings = &newGridSettings;
  _gridSystem = GridCreator::CreateGrid(newGridSettings);
}
// Null before a grid is created as well as for a position off the board.
GridCell* GridManager::GetGridCellAtGridPosition(GridPosition gridPosition) const {
  return _gridSystem ? _gridSystem->GetGridCell(gridPosition) : nullptr;
}

}  // namespace mk
