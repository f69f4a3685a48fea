/*
 * Chooses the lighting for each dragged unit from the state of the cell paired with it by index:
 * an empty cell goes to the inherited rule, while a unit cell lights only if the two units pass
 * the same CanMerge test that a merging drop uses.
 */
#include "game/input/MergeHighlightRules.h"

#include "game/grid/GridCell.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/units/Unit.h"

namespace mk {

void MergeHighlightRules::Highlight(const std::vector<Unit*>& unitList,
                                    const std::vector<GridCell*>& gridCellList) {
  UnitHighLightManager* manager = UnitHighLightManager::Instance();
  for (std::size_t i = 0; i < unitList.size() && i < gridCellList.size(); ++i) {
    Unit* unit = unitList[i];
    GridCell* cell = gridCellList[i];
    if (!cell || !unit) continue;
    if (cell->GetGridState() == GridState::Empty) {
      EmptyGridHighlight(cell, unit);
    } else if (cell->GetGridState() == GridState::Unit) {
      Unit* target = cell->GetBaseUnit();
      // Units that cannot merge light nothing, neither the action cells nor the unit on the board.
      if (!UnitDropManager::CanMerge(target, unit)) continue;
      for (GridCell* hit : unit->GetActionGrids(cell))
        if (hit->GetGridState() == GridState::Cell) manager->GridHighlight(hit);
      manager->UnitHighlight(target);
    }
  }
}

}  // namespace mk
