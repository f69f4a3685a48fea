/*
 * Decides, from reads of the board and percentage draws, whether a cell that loses its cover opens
 * or closes for good. CoveredCellTarget chooses a target state for a covered cell, and
 * OpenOutcomeOf turns such a target into what the cell then does, looking at the block count
 * again. The cell of a top-level merge is settled by MergedTopLevelCellState instead. Results are
 * returned, and the board itself is not changed here.
 */
#include "game/rules/CloseRules.h"

#include "game/rules/Neighbours.h"

namespace mk::rules {
namespace {

bool IsOpen(GridState s) { return s == GridState::Empty || s == GridState::Unit; }

bool Chance(int percent, const PercentDraw& draw) { return draw() <= static_cast<float>(percent); }

}  // namespace

bool CanClose(const BoardView& board, GridPosition base, GridPosition cell) {
  int covered = 0;
  int access = 0;
  for (const GridPosition& a : SideNeighbours(board, cell)) {
    if (a == base || board.StateAt(a) != GridState::Cell) continue;
    ++covered;
    // Totals are compared, not each neighbour by itself: with two covered neighbours, one with 2
    // ways in and one with 0, 2 >= 2 lets the cell close. An open cell that touches both counts
    // twice. With no covered neighbours, 0 >= 0 also holds.
    for (const GridPosition& n : SideNeighbours(board, a))
      if (n != cell && n != base && IsOpen(board.StateAt(n))) ++access;
  }
  return access >= covered;
}

GridState CoveredCellTarget(const BoardView& board, GridPosition base, GridPosition cell,
                            int closeCellPercent, const PercentDraw& draw) {
  // Evaluation stops at the first true test, so moving the chance forward would use up extra
  // numbers and shift the later draws of a shared source.
  const bool stays =
      board.BlockCountAt(cell) >= 2 || !CanClose(board, base, cell) || !Chance(closeCellPercent, draw);
  return stays ? GridState::Empty : GridState::Close;
}

bool IsOnlyWayIntoMultiBlockCell(const BoardView& board, GridPosition base) {
  bool anyMultiBlock = false;
  for (const GridPosition& m : SideNeighbours(board, base)) {
    if (board.StateAt(m) != GridState::Cell || board.BlockCountAt(m) < 2) continue;
    anyMultiBlock = true;
    for (const GridPosition& n : SideNeighbours(board, m)) {
      const GridState s = board.StateAt(n);
      // The first multi-block neighbour with another way in settles the answer as false, whatever
      // the others look like. A covered cell counts as a way in here, unlike in CanClose.
      if (n != base && (IsOpen(s) || s == GridState::Cell)) return false;
    }
  }
  return anyMultiBlock;
}

GridState MergedTopLevelCellState(const BoardView& board, GridPosition base, int closeMergedGridPercent,
                                  const PercentDraw& draw) {
  // The number is drawn whatever follows, so the draws stay in step with the percentages.
  const float drawn = draw();
  // Zero needs its own test because the comparison below includes equality: a drawn number of
  // exactly 0 would otherwise close the cell.
  if (closeMergedGridPercent == 0 || IsOnlyWayIntoMultiBlockCell(board, base)) return GridState::Empty;
  return drawn <= static_cast<float>(closeMergedGridPercent) ? GridState::Close : GridState::Empty;
}

OpenOutcome OpenOutcomeOf(const BoardView& board, GridPosition cell, GridState target, int unitSpawnPercent,
                          const PercentDraw& draw) {
  if (board.BlockCountAt(cell) >= 2) return OpenOutcome::BreakBlock;
  const auto hidden = [&] {
    return board.HiddenKindAt(cell) ? OpenOutcome::HiddenUnit : OpenOutcome::NoHiddenUnit;
  };
  switch (target) {
    case GridState::Close:
      return OpenOutcome::Close;
    case GridState::Empty:
      // This is the only branch that draws; a Unit target goes to the hidden unit without using a
      // number.
      return Chance(unitSpawnPercent, draw) ? hidden() : OpenOutcome::Empty;
    case GridState::Unit:
      return hidden();
    case GridState::Cell:
      return OpenOutcome::BreakBlock;
    case GridState::Null:
      break;
  }
  return OpenOutcome::Unchanged;
}

}  // namespace mk::rules
