/*
 * Supplies the default behaviour of units: events for moving, returning and dying, removal with or
 * without an animation, rewards, and the cells their actions concern. Subclasses override the
 * virtual methods and call back into them where they want the events.
 */
#include "game/units/Unit.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/data/UnitData.h"
#include "game/economy/MonetizationManager.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/ui/AnimManager.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitManager.h"

namespace mk {

void Unit::SpawnAnim() {
  if (animManager) animManager->PunchScale();
}

void Unit::SetUnitSO(const PrefabData* newUnitSO) {
  // An entry of another type leaves the pointer null and logs an error, while a null entry clears
  // it silently. Rewards and action cells are then skipped.
  UnitPrefabData = dynamic_cast<const UnitData*>(newUnitSO);
  if (newUnitSO && !UnitPrefabData)
    eng::Log::Error("Unit '" + GetGameObject().Name() + "': entry '" + newUnitSO->Name() +
                    "' is not a unit entry; give it a unit or booster kind");
}

void Unit::SetGridCell(GridCell* newGridCell) {
  (void)newGridCell;
  MoveStartEvent.Raise(this);
}

void Unit::BackToPreviousCell() { BackToPrevPositionEvent.Raise(this); }

// This default frees the cell and raises the event but never runs endAction, so a caller counting
// arrivals depends on an override.
void Unit::MoveTo(Unit* newUnit, std::function<void()> endAction) {
  (void)newUnit;
  (void)endAction;
  isOnAction = true;
  if (CurrentGridCell) CurrentGridCell->SetGridState(GridState::Empty);
  MoveStartEvent.Raise(this);
}

eng::Routine Unit::DestroyAnim() {
  if (animManager) animManager->LocalMoveYAndRotate();
  co_await eng::Wait(0.2f);
  if (animManager) animManager->ResetScale();
  IsAnimationPlaying = false;
}

void Unit::DestroyUnit() {
  // Raised first, while the unit is still in the create list and its object has not been handed
  // over for removal.
  IDeathEvent.Raise(this);
  UnitManager::Instance()->RemoveUnitInCreateList(this);
  if (animManager)
    animManager->ScaleDownAndDestroy();
  else
    eng::Destroy(&GetGameObject());
}

void Unit::GiveReward() {
  if (!UnitPrefabData) return;
  // The catalogue entry is shared: the flag goes on the copy handed out.
  for (EventData reward : UnitPrefabData->rewardData) {
    reward.saveInPrefabData = true;
    MonetizationManager::Instance()->GiveReward(reward, reward.value, &GetGameObject());
  }
}

// Duplicates are kept: a cell picked by two actions appears twice. The call also replaces the
// cells each asset remembers for its next ActionStart.
std::vector<GridCell*> Unit::GetActionGrids(GridCell* baseGrid) const {
  std::vector<GridCell*> cells;
  if (!UnitPrefabData) return cells;
  for (const UnitActionSO* action : UnitPrefabData->actions) {
    if (!action) continue;
    std::vector<GridCell*> more = action->GetEffectedGrids(baseGrid);
    cells.insert(cells.end(), more.begin(), more.end());
  }
  return cells;
}

void Unit::SetMerging() {
  eng::Tween::Pause(GetTransform());
  eng::Tween::Kill(GetTransform());
  // Stays true until DestroyAnim sets it back to false.
  IsAnimationPlaying = true;
}

eng::Routine Unit::FakeMerge() {
  // Leaves the create list before the animation, so the list no longer holds the unit during the
  // 0.2 second wait.
  UnitManager::Instance()->RemoveUnitInCreateList(this);
  MoveStartEvent.Raise(this);
  co_await DestroyAnim();
  DestroyParticle();
  DestroyUnit();
}

}  // namespace mk
