// The stack of blocks on a covered cell, bottom first.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace mk {

class GridStateManager;

struct CellSort {
  // The first block at local zero, each next one on the previous one's topPoint.
  static void SortCells(std::vector<eng::Ref<GridStateManager>>& cells);
  // Two or more blocks: breaks the bottom one, restacks, false. Fewer: true, nothing changes.
  static bool CellClose(std::vector<eng::Ref<GridStateManager>>& cells);
};

}  // namespace mk
