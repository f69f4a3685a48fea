/*
 * Takes a booster from settling on a cell to its destruction. PlayShowAction starts Fire, which
 * waits, plays the explosion, starts the actions and empties the cell. Actions report back through
 * EndAction, which destroys the unit once the count reaches the number of actions.
 */
#include "game/units/BoosterUnit.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "game/data/UnitData.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/GridCell.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/StaticAnim.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk {

void BoosterUnit::SetGridCellFast(GridCell* newGridCell) {
  // Makes the next PlayShowAction skip firing, once; the flag is cleared there, so the settle
  // after that one fires.
  _placedWithBoard = true;
  GridBaseUnit::SetGridCellFast(newGridCell);
}

void BoosterUnit::PlayShowAction() {
  // Comes before the early returns, so the unit leaves the list even when it doesn't fire.
  UnitManager::Instance()->RemoveUnitInCreateList(this);
  if (_placedWithBoard) {
    _placedWithBoard = false;
    return;
  }
  if (!UnitPrefabData || UnitPrefabData->actions.empty()) return;
  _endActionCount = 0;
  StartRoutine(Fire());
}

eng::Routine BoosterUnit::Fire() {
  co_await eng::Wait(FireDelay);
  co_await eng::WaitFor(StartRoutine(DestroyAnim()));
  // Read after both waits, since the cell can change during them.
  GridCell* cell = CurrentGridCell;
  if (!cell) co_return;  // taken off the board (its row cleared) while the fuse burned
  // An action may end after this unit is gone, so its callback checks a Ref instead of using a
  // bare this.
  const eng::Ref<BoosterUnit> self(this);
  Fired.Raise(*this);
  for (const UnitActionSO* action : UnitPrefabData->actions) {
    if (!action) continue;
    isOnAction = true;
    action->ActionStart(cell,
                        [self] {
                          if (self) self->EndAction();
                        },
                        {}, {});
  }
  // The cell is freed while actions may still be running, so another unit can land there before
  // this one is destroyed.
  cell->ClearUnit();
  cell->SetGridState(GridState::Empty);
  DestroyParticle();
  eng::Tween::Kill(GetTransform());
  eng::Tween::Scale(GetTransform(), 0.f, ShrinkTime);
}

eng::Routine BoosterUnit::DestroyAnim() {
  IsAnimationPlaying = true;
  // With no bombExplode set, the animation counts as over at once.
  if (bombExplode) co_await eng::WaitFor(bombExplode->StartRoutine(bombExplode->ActionPlayIe({})));
  IsAnimationPlaying = false;
}

void BoosterUnit::DestroyParticle() {
  if (explodeParticleEffectPrefab.Empty()) return;
  PrefabCreatorScript::CreateInPosition(explodeParticleEffectPrefab, GetTransform().Position());
}

void BoosterUnit::EndAction() {
  isOnAction = false;
  ++_endActionCount;
  // With three actions, the first two calls return here at counts 1 and 2, and the third goes on.
  if (_endActionCount < static_cast<int>(UnitPrefabData->actions.size())) return;
  MissionEventListener::OnItemUse(UnitPrefabData, &GetGameObject());
  UnitEventManager::Instance()->ActionEnd();
  eng::Log::Debug("EndAction!");
  Finished.Raise(*this);
  // The cell was emptied when the booster fired; a unit dropped there since keeps it.
  if (CurrentGridCell && !CurrentGridCell->GetUnitList()) CurrentGridCell->SetGridState(GridState::Empty);
  // Comes last so that the listeners above still receive a live unit.
  DestroyUnit();
}

}  // namespace mk
