/*
 * Pulls equal units from up to two steps away into the base unit and puts the next level in its
 * place. ActionPlay fixes the group and its size before CollectIe starts the moves, since
 * ActionCounter measures arrivals against that size. The last arrival starts ActionEndIe, which
 * swaps the unit, counts the combo and ends the action.
 */
#include "game/units/TowerMergeAction.h"

#include <algorithm>

#include "game/data/UnitData.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSlotControl.h"
#include "game/ui/ComboUi.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"

namespace mk {
namespace {

// The cell's first unit when the cell holds one equal to `like`.
Unit* EqualUnitOn(GridCell* cell, const Unit& like) {
  if (!cell || cell->GetGridState() != GridState::Unit) return nullptr;
  Unit* unit = cell->GetBaseUnit();
  // Equal means sharing the same entry pointer; the null test keeps two units without an entry
  // from matching.
  return unit && unit->GetUnitSo() && unit->GetUnitSo() == like.GetUnitSo() ? unit : nullptr;
}

bool Contains(const std::vector<Unit*>& list, const Unit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

// The search stops at two steps: in a row of equal towers A B C D, starting from A finds B and C
// but not D. Units already on the move are dropped at the end, whichever way they were found.
std::vector<Unit*> TowerMergeAction::FindSameUnits(GridCell& baseCell) {
  std::vector<Unit*> found;
  Unit* base = baseCell.GetBaseUnit();
  if (!base) return found;
  found.push_back(base);
  for (GridCell* n : GridSlotControl::GetNeighborGridCell(baseCell)) {
    Unit* u = EqualUnitOn(n, *base);
    if (!u) continue;
    if (!u->isOnAction && !Contains(found, u)) found.push_back(u);
    for (GridCell* m : GridSlotControl::GetNeighborGridCell(*n)) {
      if (m == &baseCell) continue;
      Unit* v = EqualUnitOn(m, *base);
      // A tower two steps away joins only through a free tower between.
      if (v && !Contains(found, v) && !u->isOnAction) found.push_back(v);
    }
  }
  std::erase_if(found, [](const Unit* u) { return u->isOnAction; });
  return found;
}

void TowerMergeAction::ActionPlay() {
  if (GridCells.empty() || !BaseGridCell) {
    ActionEnd();
    return;
  }
  // The cells passed in are only tested for being empty; the base cell's neighbours replace them
  // here.
  GridCells = GridSlotControl::GetNeighborGridCell(*BaseGridCell);
  _baseUnit = BaseGridCell->GetBaseUnit();
  const std::vector<Unit*> kept = FindSameUnits(*BaseGridCell);
  _findUnits.assign(kept.begin(), kept.end());
  _totalCount = static_cast<int>(kept.size());
  if (_totalCount < kMergeCount) {
    ActionEnd();
    return;
  }
  StartRoutine(CollectIe(_findUnits));
}

eng::Routine TowerMergeAction::CollectIe(std::vector<eng::Ref<Unit>> units) {
  // Marked before the first wait, so another tower's search during the delay passes over these
  // units.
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
  // The base unit does not travel, so one arrival fewer than the group size is expected. For a
  // group of four, the first two calls return and the third goes on.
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
  // Entry and cell are read before the animation, as the base unit may be gone when it finishes;
  // the handle is therefore tested again afterwards.
  const UnitData* entry = base->GetUnitSo();
  GridCell* cell = base->GetGridCell();
  co_await eng::WaitFor(base->StartRoutine(base->DestroyAnim()));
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
  // Completion is reported first because ActionEnd also removes this action's object.
  ActionComplete();
  ActionEnd();
}

}  // namespace mk
