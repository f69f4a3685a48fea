// Neighbours of a board position: the four side neighbours and the eight
// surrounding ones, on the board built for the current level.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/grid/GridCanClose.h"
#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"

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
  // Each covered side neighbour with the state it is to take, in order; none without side neighbours.
  static std::optional<std::vector<CloseData>> GetNeighbors(const GridCell& baseGridCell);
  // For each entry: 0.1 s, highlight off, OpenGridCell, 0.05 s.
  static eng::Routine NeiGridLockOpenIe(std::vector<CloseData> lookup);
  // Two or more blocks: one breaks. Else Close, Empty (perhaps with the hidden unit), Unit or Cell.
  static void OpenGridCell(GridState gridState, GridCell* gridCell);
};

}  // namespace mk
