/*
 * Tells where a tower may stand and gathers equal towers up to two side steps from a placed one.
 * The search uses raw side positions without asking HasCell; positions off the board drop out
 * because StateAt gives Null there.
 */
#include "game/rules/TowerRules.h"

#include <algorithm>

#include "game/rules/Neighbours.h"

namespace mk::rules {

bool CanPlaceTower(const BoardView& board, GridPosition at) { return board.StateAt(at) == GridState::Empty; }

std::vector<GridPosition> TowerMergeGroup(const BoardView& board, GridPosition base,
                                          const std::function<bool(GridPosition)>& busy) {
  std::vector<GridPosition> found;
  // The placed tower's own cell may not show Unit yet: its actions run as it lands.
  const UnitData* kind = board.FirstUnitKindAt(base);
  if (!kind) return found;
  const auto equal = [&](GridPosition p) {
    return board.StateAt(p) == GridState::Unit && board.FirstUnitKindAt(p) == kind;
  };
  const auto known = [&](GridPosition p) { return std::find(found.begin(), found.end(), p) != found.end(); };
  found.push_back(base);
  for (GridPosition n : SidePositions(base)) {
    if (!equal(n)) continue;
    const bool nBusy = busy(n);
    if (!nBusy && !known(n)) found.push_back(n);
    if (nBusy) continue;
    for (GridPosition m : SidePositions(n))
      if (m != base && equal(m) && !known(m)) found.push_back(m);
  }
  // The base and the towers two steps away are tested for busy only here. A busy base is removed
  // as well, and the list then no longer starts with it, though its neighbours may remain.
  std::erase_if(found, [&](GridPosition p) { return busy(p); });
  return found;
}

}  // namespace mk::rules
