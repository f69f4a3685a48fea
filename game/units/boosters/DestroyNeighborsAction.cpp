#include "game/units/boosters/DestroyNeighborsAction.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridSlotControl.h"
#include "game/ui/ComboUi.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"
#include "game/units/boosters/BlockHits.h"

namespace mk {

void DestroyNeighborsAction::ActionPlay() {
  if (GridCells.empty()) {
    ActionEnd();
    return;
  }
  BlockHits::LightBlocks(GridCells);
  StartRoutine(HitIe());
}

eng::Routine DestroyNeighborsAction::HitIe() {
  // Read now, while the booster still stands on its cell.
  Unit* unit = BaseGridCell ? BaseGridCell->GetBaseUnit() : nullptr;
  if (unit && unit->GetGridCell()) {
    FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);
    std::optional<std::vector<CloseData>> neighbors = GridSlotControl::GetNeighbors(*unit->GetGridCell());
    if (neighbors && !neighbors->empty()) {
      co_await GridSlotControl::NeiGridLockOpenIe(*neighbors);
      if (ComboUi* combo = ComboUi::Instance()) combo->AddCombo();
    }
  }
  ActionEnd();
}

}  // namespace mk
