#include "game/units/StackableUnit.h"

#include "engine/core/Log.h"
#include "game/data/UnitData.h"
#include "game/units/UnitEventManager.h"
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
  // Unit actions start here once they exist; a unit without actions never reports an end.
}

void StackableUnit::EndAction() {
  ++_endActionCount;
  const int actionCount = UnitPrefabData ? static_cast<int>(UnitPrefabData->actions.size()) : 0;
  if (_endActionCount < actionCount) return;
  UnitEventManager::Instance()->ActionEnd();
  eng::Log::Info("EndAction!");
}

}  // namespace mk
