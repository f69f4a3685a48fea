/*
 * Computes neighbour coordinates in a fixed order, then drops those without a cell on the board
 * while keeping that order. DropTarget stops at the first match, so reordering the arrays would
 * change which cell it picks.
 */
#include "game/rules/Neighbours.h"

namespace mk::rules {
namespace {

template <std::size_t N>
std::vector<GridPosition> Existing(const BoardView& board, const std::array<GridPosition, N>& positions) {
  std::vector<GridPosition> cells;
  cells.reserve(N);
  for (const GridPosition& p : positions)
    if (board.HasCell(p)) cells.push_back(p);
  return cells;
}

}  // namespace

std::array<GridPosition, 4> SidePositions(GridPosition p) {
  return {{{p.x - 1, p.z}, {p.x + 1, p.z}, {p.x, p.z - 1}, {p.x, p.z + 1}}};
}

// The first four entries repeat SidePositions, so a search tries the sides before the corners. For
// {2, 3} the corners are {3, 4}, {1, 4}, {3, 2} and {1, 2}.
std::array<GridPosition, 8> SurroundPositions(GridPosition p) {
  return {{{p.x - 1, p.z},
           {p.x + 1, p.z},
           {p.x, p.z - 1},
           {p.x, p.z + 1},
           {p.x + 1, p.z + 1},
           {p.x - 1, p.z + 1},
           {p.x + 1, p.z - 1},
           {p.x - 1, p.z - 1}}};
}

std::vector<GridPosition> SideNeighbours(const BoardView& board, GridPosition p) {
  return Existing(board, SidePositions(p));
}

std::vector<GridPosition> SurroundNeighbours(const BoardView& board, GridPosition p) {
  return Existing(board, SurroundPositions(p));
}

}  // namespace mk::rules
