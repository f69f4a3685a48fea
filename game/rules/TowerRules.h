// Tower-defence board decisions: where a tower may stand, and which towers a
// placed tower gathers for a merge.
#pragma once

#include <functional>
#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

// Towers that merge at once: the placed one and at least two equal ones.
inline constexpr int kTowerMergeCount = 3;

// A tower goes only onto an empty cell; towers never merge by being dropped.
bool CanPlaceTower(const BoardView& board, GridPosition at);

// The towers a tower placed on `base` gathers, base first: each equal side neighbour, and after each one
// the equal side neighbours of that neighbour (not the base), each once. A neighbour that is `busy` (moving,
// merging, building) is left out and no tower is gathered through it; busy towers two steps away are left
// out of the result too. Equal is the same catalogue entry as the base's first unit, on a cell in state Unit.
std::vector<GridPosition> TowerMergeGroup(const BoardView& board, GridPosition base,
                                          const std::function<bool(GridPosition)>& busy);

}  // namespace mk::rules
