// Neighbours of a board position: the four side neighbours and the eight
// surrounding ones, on the board built for the current level.
#pragma once

#include <array>
#include <vector>

#include "game/grid/GridPosition.h"

namespace mk {

class GridCell;

struct GridSlotControl {
  // Left, right, below, above.
  static std::array<GridPosition, 4> GetNeighborGridPositions(GridPosition basePos);
  // Left, right, below, above, then the corners: up-right, up-left, down-right, down-left.
  static std::array<GridPosition, 8> GetSurroundNeighborGridPositions(GridPosition basePos);
  // The four-neighbour cells of the current board, in order, skipping positions without a cell.
  static std::vector<GridCell*> GetNeighborGridCell(const GridCell& baseGridCell);
  // The eight surrounding cells, in order, skipping positions without a cell.
  static std::vector<GridCell*> GetSurroundNeighborGridCell(const GridCell& baseGridCell);
  // The four-neighbour cells covered by blocks (state Cell).
  static std::vector<GridCell*> GetNeighborLockGridCell(const GridCell& baseGridCell);
};

}  // namespace mk
