// The group a neighbour merge takes: equal units joined through side
// neighbours, found breadth first. Shared by every group merge that joins
// equals over side neighbours.
#pragma once

#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

// Every cell joined to `base` through side neighbours (left, right, below, above) in state Unit whose
// first unit is the base's kind, nearest first; each once, `base` itself left out. A unit that touches
// the group only diagonally is not found. Nothing when `base` holds no unit.
std::vector<GridPosition> EqualSideGroup(const BoardView& board, GridPosition base);

}  // namespace mk::rules
