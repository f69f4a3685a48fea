/*
 * Keeps ordinary units on the UnitManager's create list while they stand on a cell, and merges one
 * unit into another. The moving unit runs the merge routine: it glides onto the target, waits for
 * the target's destroy animation, starts the target's actions and then destroys itself.
 */
#include "game/units/DefaultUnit.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/ui/AnimManager.h"
#include "game/units/UnitManager.h"

namespace mk {

void DefaultUnit::SetGridCellFast(GridCell* newGridCell) {
  GridBaseUnit::SetGridCellFast(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void DefaultUnit::SetGridCell(GridCell* newGridCell) {
  GridBaseUnit::SetGridCell(newGridCell);
  UnitManager::Instance()->SetUnitInCreateList(this);
}

void DefaultUnit::PlayHideAction() {
  UnitManager::Instance()->RemoveUnitInCreateList(this);
  StartActions();
}

void DefaultUnit::MoveTo(Unit* newUnit, std::function<void()> endAction) {
  if (!newUnit) {
    eng::Log::Error("MoveTo: no unit to merge into; pass the unit standing on the target cell");
    // endAction is not called on this path.
    return;
  }
  // Done before the glide starts, so the target can't be dragged away from under the arriving
  // unit.
  if (auto* movement = newUnit->GetComponent<UnitBaseMovement>()) movement->CanMoveControl(false);
  Unit::MoveTo(newUnit, std::move(endAction));
  StartRoutine(MoveToAnotherUnit(newUnit));
}

eng::Routine DefaultUnit::MoveToAnotherUnit(eng::Ref<Unit> newUnit) {
  newUnit->SetMerging();
  if (newUnit->animManager) newUnit->animManager->LocalMoveYAndScale();
  GridCell* targetCell = newUnit->GetGridCell();
  CellShelter* shelter = targetCell ? targetCell->GetCellShelter() : nullptr;
  eng::Transform* parent = shelter ? &shelter->GetTransform() : newUnit->GetTransform().Parent();
  // Taking over the shelter, or else the target's own parent, makes local zero the place to glide
  // to.
  GetTransform().SetParent(parent);
  if (unitMovement) co_await unitMovement->DoLocalMoveIe(eng::Vec3{0.f}, 0.f, false, false);
  // The target's merge look runs on the target, so it stops if the target goes.
  if (newUnit) co_await eng::WaitFor(newUnit->StartRoutine(newUnit->DestroyAnim()));
  // Checked again after each wait, as the target may be destroyed during it. The call is on the
  // target, so its actions start and not this unit's.
  if (newUnit) newUnit->PlayHideAction();
  // Outside the checks, so this unit goes even when the target has vanished.
  DestroyUnit();
}

void DefaultUnit::HighlightAnimation(bool isActive) {
  // Stops a scale tween still running, so switching quickly on and off doesn't leave two pulling
  // at one transform.
  eng::Tween::Kill(GetTransform());
  if (animManager) {
    if (isActive)
      animManager->ScaleUpAndPunch();
    else
      animManager->ResetScale();
  }
  if (_outlinable) _outlinable->SetEnabled(isActive);
}

void DefaultUnit::DestroyParticle() {
  if (explodeParticleEffectPrefab.Empty()) return;
  PrefabCreatorScript::CreateInPosition(explodeParticleEffectPrefab, GetTransform().Position());
}

}  // namespace mk
