/*
 * Turns a booster's pattern into board cells using reads alone. One function lists the cells along
 * a direction, one keeps the block cells of a list, and one draws random cells from a list, so the
 * result of one can be passed on to the next.
 */
#include "game/rules/BoosterRules.h"

#include <algorithm>

namespace mk::rules {

std::vector<GridPosition> Walk(const BoardView& board, GridPosition base, GridPosition step, int amount) {
  std::vector<GridPosition> cells;
  GridPosition at = base;
  for (int k = 1; k <= amount; ++k) {
    at = at + step;
    if (!board.HasCell(at)) break;
    cells.push_back(at);
  }
  return cells;
}

std::vector<GridPosition> BlockCells(const BoardView& board, const std::vector<GridPosition>& cells) {
  std::vector<GridPosition> blocks;
  for (const GridPosition& p : cells)
    if (board.StateAt(p) == GridState::Cell) blocks.push_back(p);
  return blocks;
}

std::vector<GridPosition> DistinctTargets(std::vector<GridPosition> cells, int count, const IndexDraw& draw) {
  std::vector<GridPosition> picked;
  const int n = std::min(count, static_cast<int>(cells.size()));
  for (int i = 0; i < n; ++i) {
    // The clamp keeps a draw outside the range usable: with 3 cells left, a draw of 3 takes index
    // 2. The size is read anew on each pass because every pick shortens the list.
    const int at = std::clamp(draw(static_cast<int>(cells.size())), 0, static_cast<int>(cells.size()) - 1);
    picked.push_back(cells[static_cast<std::size_t>(at)]);
    cells.erase(cells.begin() + at);
  }
  return picked;
}

}  // namespace mk::rules
