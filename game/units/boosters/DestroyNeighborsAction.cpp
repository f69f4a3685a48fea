/*
 * Lights the block cells of its list, then plays the merge feedback and the merge's own neighbour
 * hits.
 */
#include "game/units/boosters/DestroyNeighborsAction.h"

#include "game/grid/GridCell.h"
#include "game/ui/FeedbackController.h"
#include "game/units/MergeAction.h"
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
  // Without a unit on a cell nothing is hit, but the action still ends.
  if (unit && unit->GetGridCell()) {
    FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);
    // Awaited, so the action ends only after the last hit.
    co_await MergeAction::HitNeighboursIe(*unit->GetGridCell());
  }
  ActionEnd();
}

}  // namespace mk
