/*
 * Asks the register for active cells in controlState and runs the matching list in order, skipping
 * empty reactions.
 */
#include "game/grid/ControlGridState.h"

#include "game/grid/GridObjectsManager.h"

namespace mk {

void ControlGridState::ControlGrids() {
  const auto& reactions =
      GridObjectsManager::GetActiveCellShelters(controlState).empty() ? isGridNotHaveEvent : isGridHaveEvent;
  for (const auto& reaction : reactions)
    if (reaction) reaction();
}

}  // namespace mk
