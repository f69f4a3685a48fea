// Where a released unit goes, and which units merge.
#pragma once

#include "game/rules/BoardView.h"

namespace mk::rules {

// Both kinds exist and are the same catalogue entry.
bool CanMerge(const UnitData* a, const UnitData* b);
// The cell a unit of `kind` released over the cell `under` goes to: `under` itself when it is Null or
// Empty or its first unit merges with `kind`; else the first surrounding cell (surround order) that is
// Empty or whose first unit merges; else `under`. `under` must be a cell of the board.
GridPosition DropTarget(const BoardView& board, GridPosition under, const UnitData* kind);

}  // namespace mk::rules
