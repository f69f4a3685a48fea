/*
 * Gathers a group of equal units in widening rings. Each pass over the frontier collects the next
 * ring, which joins the group and becomes the new frontier, until a ring comes up empty.
 */
#include "game/rules/NeighbourGroup.h"

#include <algorithm>

#include "game/rules/Neighbours.h"

namespace mk::rules {

std::vector<GridPosition> EqualSideGroup(const BoardView& board, GridPosition base) {
  const UnitData* kind = board.FirstUnitKindAt(base);
  if (!kind) return {};
  // A claimed cell is never found again; the base counts as claimed from the start.
  std::vector<GridPosition> claimed{base};
  std::vector<GridPosition> frontier{base};
  std::vector<GridPosition> group;
  while (!frontier.empty()) {
    std::vector<GridPosition> next;
    for (const GridPosition& from : frontier)
      for (const GridPosition& p : SideNeighbours(board, from)) {
        if (board.StateAt(p) != GridState::Unit || board.FirstUnitKindAt(p) != kind) continue;
        if (std::find(claimed.begin(), claimed.end(), p) != claimed.end()) continue;
        // Claimed at once, not after the ring is done: two cells of one frontier can share a
        // neighbour, which would otherwise be listed twice.
        claimed.push_back(p);
        next.push_back(p);
      }
    group.insert(group.end(), next.begin(), next.end());
    frontier = std::move(next);
  }
  return group;
}

}  // namespace mk::rules
