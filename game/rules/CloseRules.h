// When covered cells that open close for good instead, under rules that keep
// the remaining covered cells reachable, and what a covered cell becomes when
// it loses a block.
#pragma once

#include "game/rules/BoardView.h"
#include "game/rules/Chance.h"

namespace mk::rules {

// Covered cell `cell` next to `base` may close: its other covered side neighbours keep at least as many
// ways in (Empty or Unit cells other than `cell` and `base`) as there are of them.
bool CanClose(const BoardView& board, GridPosition base, GridPosition cell);
// The state a covered cell next to `base` is to take when hit: Close when it has one block left, may
// close and the closeCellPercent chance succeeds, else Empty. Draws only when the first two hold.
GridState CoveredCellTarget(const BoardView& board, GridPosition base, GridPosition cell,
                            int closeCellPercent, const PercentDraw& draw);
// `base` is the only way into a side neighbour covered by two or more blocks.
bool IsOnlyWayIntoMultiBlockCell(const BoardView& board, GridPosition base);
// The state of the cell a top-level merge freed: always draws first; Empty when the percent is 0 or the
// cell is the only way into a multi-block cell, else Close when the drawn number is at most the percent.
GridState MergedTopLevelCellState(const BoardView& board, GridPosition base, int closeMergedGridPercent,
                                  const PercentDraw& draw);

// What a covered cell does when it is opened towards `target`.
enum class OpenOutcome {
  BreakBlock,    // it loses its bottom block and stays covered (two or more blocks, or target Cell)
  Close,         // it closes for good
  Empty,         // it opens empty
  HiddenUnit,    // it opens with its hidden unit
  NoHiddenUnit,  // it was to show its hidden unit but has none: it opens empty
  Unchanged,     // a target that opens nothing (Null)
};
// Two or more blocks: BreakBlock whatever the target. Else by target: Close; Empty, with the
// unitSpawnPercent chance of the hidden unit instead; Unit, the hidden unit; Cell, BreakBlock.
OpenOutcome OpenOutcomeOf(const BoardView& board, GridPosition cell, GridState target, int unitSpawnPercent,
                          const PercentDraw& draw);

}  // namespace mk::rules
