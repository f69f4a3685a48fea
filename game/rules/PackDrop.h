// Whether a multi-cell offer may be dropped: every unit of it is tested over
// the cell straight under it, and one refusal sends the whole offer back.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/rules/BoardView.h"

namespace mk::rules {

// A unit may drop over the cell: it exists and is Empty, or is Unit and holds a unit. Nothing under it
// (off the board): refused.
bool CanDropOver(const BoardView& board, std::optional<GridPosition> under);
// The index of the first unit whose cell refuses it (later units are not tested), or none when all pass.
std::optional<std::size_t> FirstRefusedUnit(const BoardView& board,
                                            const std::vector<std::optional<GridPosition>>& under);

}  // namespace mk::rules
