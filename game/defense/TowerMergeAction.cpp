/*
 * Merges a group of equal towers into one tower of the next level, as a chain of routines and
 * callbacks. ActionPlay gathers the group and gives up below the threshold. CollectIe sends the
 * others gliding to the first unit, their arrivals tick ActionCounter, and the last arrival starts
 * ActionEndIe, which removes the base and creates its successor. Giving up calls ActionEnd alone,
 * while a finished merge calls ActionComplete before it.
 */
#include "game/defense/TowerMergeAction.h"

#include "game/data/UnitData.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlotControl.h"
#include "game/rules/TowerRules.h"
#include "game/ui/ComboUi.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"

namespace mk {
std::vector<Unit*> TowerMergeAction::FindSameUnits(GridCell& baseCell) {
  GridManager* grid = GridManager::Instance();
  const auto busy = [grid](GridPosition p) {
    GridCell* cell = grid->GetGridCellAtGridPosition(p);
    Unit* unit = cell ? cell->GetBaseUnit() : nullptr;
    return unit && unit->isOnAction;
  };
  std::vector<Unit*> found;
  for (GridPosition p : rules::TowerMergeGroup(grid->Board(), baseCell.GetGridPosition(), busy))
    if (Unit* unit = grid->GetGridCellAtGridPosition(p)->GetBaseUnit()) found.push_back(unit);
  return found;
}

void TowerMergeAction::ActionPlay() {
  if (GridCells.empty() || !BaseGridCell) {
    ActionEnd();
    return;
  }
  GridCells = GridSlotControl::GetNeighborGridCell(*BaseGridCell);
  _baseUnit = BaseGridCell->GetBaseUnit();
  const std::vector<Unit*> kept = FindSameUnits(*BaseGridCell);
  _findUnits.assign(kept.begin(), kept.end());
  _totalCount = static_cast<int>(kept.size());
  if (_totalCount < rules::kTowerMergeCount) {
    ActionEnd();
    return;
  }
  StartRoutine(CollectIe(_findUnits));
}

eng::Routine TowerMergeAction::CollectIe(std::vector<eng::Ref<Unit>> units) {
  // The busy test in FindSameUnits reads this flag, so another merge search sees these towers as
  // taken.
  for (const eng::Ref<Unit>& u : units)
    if (u) u->isOnAction = true;
  co_await eng::Wait(0.1f);
  Unit* target = units.front().Get();
  for (std::size_t i = 1; i < units.size(); ++i) {
    if (units[i] && target) units[i]->MoveTo(target, [this] { ActionCounter(); });
    co_await eng::Wait(0.025f);
  }
}

void TowerMergeAction::ActionCounter() {
  // The base does not glide, so a group of four waits for three arrivals: counts 1 and 2 return, 3
  // goes on.
  if (++_actionCounter < _totalCount - 1) return;
  _actionCounter = 0;
  StartRoutine(ActionEndIe());
}

eng::Routine TowerMergeAction::ActionEndIe() {
  Unit* base = _baseUnit.Get();
  if (!base) {
    ActionEnd();
    co_return;
  }
  // Entry and cell are read before the wait, because the successor needs them after the base is
  // gone.
  const UnitData* entry = base->GetUnitSo();
  GridCell* cell = base->GetGridCell();
  co_await eng::WaitFor(base->StartRoutine(base->DestroyAnim()));
  // The base may vanish during its animation, so it is looked up again.
  if ((base = _baseUnit.Get())) {
    base->GiveReward();
    base->DestroyParticle();
    base->DestroyUnit();
  }
  const PrefabData* next = entry ? entry->evolutionPrefabData : nullptr;
  if (cell && next) {
    cell->ClearUnit();
    if (Unit* made = UnitCreator::CreateGridUnit(cell, true, next)) made->EvolutionUnit();
  } else if (cell) {
    GridCanClose::BaseGridLockCalc(cell);
  }
  if (ComboUi* combo = ComboUi::Instance()) combo->AddCombo();
  FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);
  ActionComplete();
  ActionEnd();
}

}  // namespace mk
