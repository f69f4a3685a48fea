/*
 * Turns a released unit into a landing, a merge or a return. OnDrop records the current unit and
 * asks the level's rules, which call back into Drop or Merge; those work on the recorded unit, so
 * it must be set first. A refusal goes through CanNotDrop. Each ending calls CleanData, which
 * clears the recorded unit and cell and darkens the highlights.
 */
#include "game/input/UnitDropManager.h"

#include "engine/core/Log.h"
#include "game/grid/GridCell.h"
#include "game/input/DropRules.h"
#include "game/input/UnitHighLightManager.h"
#include "game/rules/DropTarget.h"
#include "game/units/Unit.h"
#include "game/units/UnitEventManager.h"

namespace mk {

void UnitDropManager::OnDrop(eng::GameObject* unit) {
  Unit* u = unit ? unit->GetComponent<Unit>() : nullptr;
  if (!u) return;
  _currentUnit = u;
  DropRules* rules = dropRules.Get();
  if (!rules) eng::Log::Warning("UnitDropManager: no drop rules registered; the level mode names none");
  // The rules do the landing or merging themselves; false means they took no unit, so it goes back
  // here.
  if (!rules || !rules->Drop(u)) CanNotDrop();
}

bool UnitDropManager::DropControl(eng::GameObject* unit) {
  Unit* u = unit ? unit->GetComponent<Unit>() : nullptr;
  if (!u) return false;
  _currentUnit = u;
  DropRules* rules = dropRules.Get();
  const bool can = rules && rules->CanDrop(u);
  // A refusal also puts out the highlight, but the unit stays recorded as current.
  if (!can) UnitHighLightManager::Instance()->CleanData();
  return can;
}

void UnitDropManager::Drop(GridCell* newGridCell) {
  _currentGridCell = newGridCell;
  SetToGridCell();
}

void UnitDropManager::Merge(GridCell* newGridCell) {
  _currentGridCell = newGridCell;
  Unit* target = newGridCell ? newGridCell->GetBaseUnit() : nullptr;
  // Checked again here, so rules may call Merge without testing the pair; a null cell or a cell
  // without a unit is refused too.
  if (!CanMerge(_currentUnit.Get(), target)) {
    CanNotDrop();
    return;
  }
  _currentUnit->MoveTo(target, {});
  CleanData();
}

bool UnitDropManager::CanMerge(const Unit* cUnit, const Unit* gUnit) {
  return cUnit && gUnit && rules::CanMerge(cUnit->GetUnitSo(), gUnit->GetUnitSo());
}

void UnitDropManager::SetToGridCell() {
  Unit* unit = _currentUnit.Get();
  if (!unit || !_currentGridCell) {
    CleanData();
    return;
  }
  // The old cell is cleared before the new one is filled. For a unit dropped on its own cell, the
  // opposite order would clear the placement just made.
  if (GridCell* previous = unit->GetGridCell()) previous->ClearUnit();
  _currentGridCell->SetUnit(unit);
  // Runs before the event, so listeners find no current unit or cell left over from this drop.
  CleanData();
  UnitEventManager::Instance()->DropEndEvent();
}

void UnitDropManager::CanNotDrop() {
  eng::Log::Debug("Can Not Drop Here!");
  if (Unit* unit = _currentUnit.Get()) {
    DropRefused.Raise(*unit);
    unit->BackToPreviousCell();
  }
  CleanData();
}

void UnitDropManager::CleanData() {
  UnitHighLightManager::Instance()->CleanData();
  _currentUnit = nullptr;
  _currentGridCell = nullptr;
}

}  // namespace mk
