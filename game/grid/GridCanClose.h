// When covered cells next to a merge or a booster close for good instead of
// opening, and whether a last-level merge's own cell closes: the board's close
// rules (game/rules/CloseRules.h) asked about the cells of the current board.
#pragma once

#include <vector>

#include "game/rules/GridState.h"

namespace mk {

class GridCell;

// A cell and the state it is to take.
struct CloseData {
  mk::GridCell* GridCell = nullptr;
  mk::GridState GridState = mk::GridState::Empty;
};

struct GridCanClose {
  // Covered cell C next to base B may close: its other covered neighbours keep enough ways in.
  static bool CanCloseGrid(const GridCell& baseCell, const GridCell& cell);
  // For each covered cell of the list, in order: Empty or Close (closeCellPercent).
  static std::vector<CloseData> ControlLockGrids(const std::vector<GridCell*>& cells,
                                                 const GridCell& baseCell);
  // The target of one covered cell hit by a booster.
  static CloseData CheckSpecificGrid(GridCell* cell, const GridCell& baseCell);
  // A last-level merge's cell becomes Empty or Close (closeMergedGridPercent).
  static void BaseGridLockCalc(GridCell* baseCell);
  // B is the only way into a neighbour covered by two or more blocks.
  static bool CheckNeighborCellGridCounts(const GridCell& baseCell);
  // Blocks still covering the cell.
  static int BlockCount(const GridCell& cell);
};

}  // namespace mk
