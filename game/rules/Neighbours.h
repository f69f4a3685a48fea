// The neighbours of a board position: the four side neighbours and the eight
// surrounding ones, in the orders every board rule relies on.
#pragma once

#include <array>
#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

// Left, right, below, above.
std::array<GridPosition, 4> SidePositions(GridPosition p);
// Left, right, below, above, then the corners: up-right, up-left, down-right, down-left.
std::array<GridPosition, 8> SurroundPositions(GridPosition p);
// Side neighbours that exist on the board, in side order.
std::vector<GridPosition> SideNeighbours(const BoardView& board, GridPosition p);
// Surrounding cells that exist on the board, in surround order.
std::vector<GridPosition> SurroundNeighbours(const BoardView& board, GridPosition p);

}  // namespace mk::rules
