// What a merge on a cell does: the unit it leaves and the neighbours it hits.
#pragma once

#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

struct MergeOutcome {
  const PrefabData* nextKind = nullptr;  // the next level; none at the top level (the cell frees or closes)
  std::vector<GridPosition> hits;        // the covered side neighbours, left, right, below, above
};

// Two units of `kind` merging on `cell`.
MergeOutcome MergeOutcomeOf(const BoardView& board, GridPosition cell, const UnitData* kind);
// The covered (Cell) side neighbours of `cell`, in side order.
std::vector<GridPosition> CoveredSideNeighbours(const BoardView& board, GridPosition cell);

}  // namespace mk::rules
