/*
 * Works out what a merge leaves and hits without changing the board: the next level is read from
 * the kind's evolution entry, null when there is no kind, and the hits are the side neighbours
 * still covered.
 */
#include "game/rules/MergeOutcome.h"

#include "game/data/UnitData.h"
#include "game/rules/Neighbours.h"

namespace mk::rules {

MergeOutcome MergeOutcomeOf(const BoardView& board, GridPosition cell, const UnitData* kind) {
  return {kind ? kind->evolutionPrefabData : nullptr, CoveredSideNeighbours(board, cell)};
}

std::vector<GridPosition> CoveredSideNeighbours(const BoardView& board, GridPosition cell) {
  std::vector<GridPosition> covered = SideNeighbours(board, cell);
  std::erase_if(covered, [&](const GridPosition& p) { return board.StateAt(p) != GridState::Cell; });
  return covered;
}

}  // namespace mk::rules
