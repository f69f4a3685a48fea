#include "game/units/GridBaseUnit.h"

#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"

namespace mk {

void GridBaseUnit::SetGridCellFast(GridCell* newGridCell) {
  isOnAction = false;
  GridCellSet(newGridCell);
  PlayShowAction();
  if (unitMovement) unitMovement->SnapMoveFast(eng::Vec3{0.f});
}

void GridBaseUnit::SetGridCell(GridCell* newGridCell) {
  isOnAction = false;
  GridCellSet(newGridCell);
  Unit::SetGridCell(newGridCell);
  if (!unitMovement || !newGridCell) return;
  eng::Ref<GridBaseUnit> self(this);
  StartRoutine(unitMovement->MoveToCellIe(newGridCell->GetCellShelter(), [self] {
    if (self) self->PlayShowAction();
  }));
}

void GridBaseUnit::BackToPreviousCell() {
  if (!CurrentGridCell) {
    if (unitMovement) StartRoutine(unitMovement->MoveToPos(LastDropPosition, {}, true));
    return;
  }
  if (unitMovement) StartRoutine(unitMovement->MoveToPos(eng::Vec3{0.f}, {}, true));
  Unit::BackToPreviousCell();
}

void GridBaseUnit::GridCellSet(GridCell* newGridCell) {
  isOnAction = false;
  // Set again on the cell it stands on: emptying it would drop the unit just added.
  if (CurrentGridCell && CurrentGridCell != newGridCell) CurrentGridCell->SetGridState(GridState::Empty);
  CurrentGridCell = newGridCell;
}

}  // namespace mk
