#include "game/units/StackableUnit.h"

#include "game/units/UnitManager.h"

namespace mk {

void StackableUnit::SetGridCellFast(GridCell* newGridCell) {
  GridBaseUnit::SetGridCellFast(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void StackableUnit::SetGridCell(GridCell* newGridCell) {
  GridCellSet(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void StackableUnit::PlayHideAction() {
  StartActions();  // unlike a default unit it stays in the board list
}

}  // namespace mk
