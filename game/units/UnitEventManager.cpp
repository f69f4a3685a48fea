#include "game/units/UnitEventManager.h"

#include "engine/core/Log.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/level/LevelManager.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"

namespace mk {

void UnitEventManager::ActionEnd() {
  Check();
  UnitUpdated.Raise();
}

void UnitEventManager::DropEndEvent() { Check(); }

void UnitEventManager::OnEnable() {
  // Every refresh is checked, unless the level is already won.
  _placementRefreshed = UnitPlacementSlot::PlacementRefreshed.Subscribe([this] { Check(); });
}

void UnitEventManager::Check() {
  if (LevelManager::Instance()->IsLevelComplete()) return;
  ControlOutOfMove();
}

void UnitEventManager::ControlOutOfMove() {
  WorkAction* outOfMove = LevelManager::Instance()->outOfMoveControl.Get();
  if (!outOfMove) {
    // Modes without an out-of-move check (tower defence) have nothing to run.
    eng::Log::Debug("No out-of-move check in this level");
    return;
  }
  outOfMove->SetActionData(&UnitEventManager::ControlBottomRow);
}

void UnitEventManager::ControlBottomRow() { GridCheckBottomRow::Instance()->CheckBottomRow(); }

}  // namespace mk
