/*
 * Lights the block cells together, then breaks them in list order with a wait after each, and ends
 * the action after the last.
 */
#include "game/units/boosters/BasicBombAction.h"

#include "engine/routine/Waits.h"
#include "game/grid/GridCell.h"
#include "game/units/boosters/BlockHits.h"

namespace mk {

void BasicBombAction::ActionPlay() {
  BlockHits::LightBlocks(GridCells);
  StartRoutine(BreakIe());
}

eng::Routine BasicBombAction::BreakIe() {
  // Taken before the first wait, so a cell whose board goes meanwhile reads as null and is
  // skipped.
  const BlockHits::Handles cells = BlockHits::Keep(GridCells);
  const BlockHits::Handles base = BlockHits::Keep({BaseGridCell});
  for (const auto& handle : cells) {
    GridCell* cell = BlockHits::CellOf(handle);
    if (!cell) continue;
    cell->HighLightControl(false);
    if (cell->GetGridState() != GridState::Cell) continue;  // open and closed cells pass without a wait
    BlockHits::Break(cell, BlockHits::CellOf(base[0]));
    co_await eng::Wait(BreakInterval);
  }
  ActionEnd();
}

}  // namespace mk
