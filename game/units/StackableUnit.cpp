#include "game/units/StackableUnit.h"

#include "engine/core/Log.h"
#include "game/data/UnitData.h"
#include "game/economy/MissionEventListener.h"
#include "game/units/UnitActionSO.h"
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
  if (!UnitPrefabData) return;
  // Unlike a default unit it stays in the board list.
  for (const UnitActionSO* action : UnitPrefabData->actions)
    if (action)
      action->ActionStart(CurrentGridCell,
                          [self = eng::Ref<StackableUnit>(this)] {
                            if (self) self->EndAction();
                          },
                          {}, {});
}

void StackableUnit::EndAction() {
  ++_endActionCount;
  const int actionCount = UnitPrefabData ? static_cast<int>(UnitPrefabData->actions.size()) : 0;
  if (_endActionCount < actionCount) return;
  UnitEventManager::Instance()->ActionEnd();
  eng::Log::Debug("EndAction!");
  MissionEventListener::OnItemCollected(UnitPrefabData, &GetGameObject());
}

}  // namespace mk
