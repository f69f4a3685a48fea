// What a booster reaches on the board: walks along its pattern's directions,
// the block cells among them, and the cannon's distinct random targets.
#pragma once

#include <functional>
#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

// An index drawn uniformly from 0 to n - 1. Play draws from the game's one random source.
using IndexDraw = std::function<int(int n)>;

// Positions base + k * step for k = 1..amount, stopping at the first position without a cell.
std::vector<GridPosition> Walk(const BoardView& board, GridPosition base, GridPosition step, int amount);
// The cells of `cells` that are block cells (state Cell), in order: what a booster lights and breaks.
std::vector<GridPosition> BlockCells(const BoardView& board, const std::vector<GridPosition>& cells);
// min(count, cells) distinct targets: each one drawn from the cells not yet picked, in draw order.
std::vector<GridPosition> DistinctTargets(std::vector<GridPosition> cells, int count, const IndexDraw& draw);

}  // namespace mk::rules
