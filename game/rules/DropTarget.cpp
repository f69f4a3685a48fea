/*
 * Picks the cell for a released unit: the cell under it is tried first, then the surrounding ones,
 * and the first fit wins, so an empty cell early in the order beats an equal unit later in it.
 */
#include "game/rules/DropTarget.h"

#include "game/rules/Neighbours.h"

namespace mk::rules {

bool CanMerge(const UnitData* a, const UnitData* b) { return a && b && a == b; }

GridPosition DropTarget(const BoardView& board, GridPosition under, const UnitData* kind) {
  const GridState state = board.StateAt(under);
  if (state == GridState::Null || state == GridState::Empty || CanMerge(board.FirstUnitKindAt(under), kind))
    return under;
  for (const GridPosition& p : SurroundNeighbours(board, under))
    if (board.StateAt(p) == GridState::Empty || CanMerge(board.FirstUnitKindAt(p), kind)) return p;
  return under;
}

}  // namespace mk::rules
