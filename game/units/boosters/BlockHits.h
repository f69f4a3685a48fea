// How a booster's actions keep and break cells. Cells live with their board:
// an action that waits holds each cell through its cell object, which tells
// whether the board is still there.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/grid/CellShelter.h"

namespace mk {

class GridCell;

struct BlockHits {
  using Handles = std::vector<eng::Ref<CellShelter>>;

  static Handles Keep(const std::vector<GridCell*>& cells);
  // The cell, or null once its board has gone.
  static GridCell* CellOf(const eng::Ref<CellShelter>& handle);
  // Lights every block cell (state Cell) of the list.
  static void LightBlocks(const std::vector<GridCell*>& cells);
  // Breaks one block of a block cell hit from `baseCell`: it loses a block, or on its last one passes
  // to the state the close rules give (closed, empty, or its hidden unit). Other states: nothing.
  static void Break(GridCell* cell, GridCell* baseCell);
};

}  // namespace mk
