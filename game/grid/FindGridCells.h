// Cell searches around a position on the board built for the current level
// (through GridManager::Instance()); unit actions use them.
#pragma once

#include <vector>

#include "game/rules/GridPosition.h"

namespace mk {

class GridCell;

struct FindGridCells {
  // The current board's cell at the position, or null.
  static GridCell* CheckHaveGridCell(GridPosition gridPosition);
  // Cells at base + k * step for k = 1..amount, stopping at the first position without a cell.
  static std::vector<GridCell*> GetGridCell(GridPosition baseGridPosition, GridPosition nextPos, int amount);
  // Up to `amount` distinct covered cells within 6 columns and rows of base, drawn at random.
  static std::vector<GridCell*> GetRandomGridCell(GridPosition baseGridPosition, int amount);
};

}  // namespace mk
