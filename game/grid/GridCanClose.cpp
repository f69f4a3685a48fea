/*
 * Translates GridCell pointers into board positions, puts the question to the close rules, and
 * returns the answer as a state or a flag. The percentages come from LevelOdds, and the rules
 * receive MathFormulas::DrawPercent as the function to draw with. Only BaseGridLockCalc changes a
 * cell; the other methods leave applying the result to the caller.
 */
#include "game/grid/GridCanClose.h"

#include "game/data/MathFormulas.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/LevelOdds.h"
#include "game/rules/CloseRules.h"

namespace mk {

namespace {

// Fetched anew for each question, since a new level replaces the board behind the reference.
const rules::BoardView& Board() { return GridManager::Instance()->Board(); }

}  // namespace

int GridCanClose::BlockCount(const GridCell& cell) { return Board().BlockCountAt(cell.GetGridPosition()); }

bool GridCanClose::CanCloseGrid(const GridCell& baseCell, const GridCell& cell) {
  return rules::CanClose(Board(), baseCell.GetGridPosition(), cell.GetGridPosition());
}

// Nothing is applied inside the loop, so each target is judged on the same board, whatever was
// decided for earlier cells. Null and uncovered cells are left out, and the result can be shorter
// than the input.
std::vector<CloseData> GridCanClose::ControlLockGrids(const std::vector<GridCell*>& cells,
                                                      const GridCell& baseCell) {
  const int percent = LevelOdds().closeCellPercent;
  std::vector<CloseData> targets;
  for (GridCell* c : cells) {
    if (!c || c->GetGridState() != GridState::Cell) continue;
    targets.push_back({c, rules::CoveredCellTarget(Board(), baseCell.GetGridPosition(), c->GetGridPosition(),
                                                   percent, MathFormulas::DrawPercent)});
  }
  return targets;
}

CloseData GridCanClose::CheckSpecificGrid(GridCell* cell, const GridCell& baseCell) {
  // The null cell is passed back in the result, so callers must test it before applying the state.
  if (!cell) return {cell, GridState::Empty};
  return {cell, rules::CoveredCellTarget(Board(), baseCell.GetGridPosition(), cell->GetGridPosition(),
                                         LevelOdds().closeCellPercent, MathFormulas::DrawPercent)};
}

void GridCanClose::BaseGridLockCalc(GridCell* baseCell) {
  if (!baseCell) return;
  baseCell->SetGridState(rules::MergedTopLevelCellState(
      Board(), baseCell->GetGridPosition(), LevelOdds().closeMergedGridPercent, MathFormulas::DrawPercent));
}

bool GridCanClose::CheckNeighborCellGridCounts(const GridCell& baseCell) {
  return rules::IsOnlyWayIntoMultiBlockCell(Board(), baseCell.GetGridPosition());
}

}  // namespace mk
