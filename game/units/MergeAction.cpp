#include "game/units/MergeAction.h"

#include "engine/core/Log.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlotControl.h"
#include "game/rules/MergeOutcome.h"
#include "game/ui/ComboUi.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"

namespace mk {

void MergeAction::ActionPlay() { StartRoutine(ActionIe()); }

eng::Routine MergeAction::ActionIe() {
  if (GridCells.empty()) {
    ActionEnd();
    co_return;
  }
  for (GridCell* cell : GridCells)
    if (cell->GetGridState() == GridState::Cell) cell->HighLightControl(true);
  Unit* target = BaseGridCell ? BaseGridCell->GetBaseUnit() : nullptr;
  if (!target) {
    // Nothing stands on the cell any more (taken out with its row): nothing to merge.
    eng::Log::Warning("MergeAction: no unit on the merge cell; the action ends without merging");
    ActionEnd();
    co_return;
  }
  co_await MergeIe(target);
}

eng::Routine MergeAction::MergeIe(eng::Ref<Unit> unit) {
  co_await Merge(unit);
  ActionEnd();
  if (unit) unit->DestroyUnit();
}

eng::Routine MergeAction::Merge(eng::Ref<Unit> unit) {
  GridCell* cell = unit ? unit->GetGridCell() : nullptr;
  if (!cell) co_return;
  const rules::MergeOutcome outcome =
      rules::MergeOutcomeOf(GridManager::Instance()->Board(), cell->GetGridPosition(), unit->GetUnitSo());
  if (outcome.nextKind) {
    unit->DestroyParticle();
    cell->ClearUnit();
    if (Unit* evolved = UnitCreator::CreateGridUnit(cell, true, outcome.nextKind))
      evolved->evolutionUnit = true;
  } else {
    GridCanClose::BaseGridLockCalc(cell);
    unit->DestroyParticle();
    cell->ClearUnit();
  }
  FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);

  if (outcome.hits.empty()) co_return;  // the combo counts only merges that hit a block
  co_await HitNeighboursIe(*cell);
}

eng::Routine MergeAction::HitNeighboursIe(GridCell& cell) {
  // Their targets are drawn only now, after the new unit appeared: the order play has always drawn in.
  std::optional<std::vector<CloseData>> neighbors = GridSlotControl::GetNeighbors(cell);
  if (!neighbors || neighbors->empty()) co_return;
  co_await GridSlotControl::NeiGridLockOpenIe(*neighbors);
  if (ComboUi* combo = ComboUi::Instance()) combo->AddCombo();
}

}  // namespace mk
