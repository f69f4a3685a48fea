/*
 * Tests an offer's units in turn against the cells under them and stops at the first refusal; an
 * empty offer has none.
 */
#include "game/rules/PackDrop.h"

namespace mk::rules {

bool CanDropOver(const BoardView& board, std::optional<GridPosition> under) {
  if (!under || !board.HasCell(*under)) return false;
  const GridState state = board.StateAt(*under);
  // The kind of the unit is not compared, so passing here does not mean the two units merge.
  return state == GridState::Empty || (state == GridState::Unit && board.FirstUnitKindAt(*under));
}

std::optional<std::size_t> FirstRefusedUnit(const BoardView& board,
                                            const std::vector<std::optional<GridPosition>>& under) {
  for (std::size_t i = 0; i < under.size(); ++i)
    if (!CanDropOver(board, under[i])) return i;
  return std::nullopt;
}

}  // namespace mk::rules
