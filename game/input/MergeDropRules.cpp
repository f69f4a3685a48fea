/*
 * Answers whether a held unit may drop and carries the drop out through UnitDropManager. The two
 * look up the cell differently: CanDrop takes the one under the unit, Drop the one from
 * GetClosedGrid.
 */
#include "game/input/MergeDropRules.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridUnitMoveHelper.h"
#include "game/input/UnitDropManager.h"
#include "game/rules/PackDrop.h"
#include "game/units/Unit.h"

namespace mk {

bool MergeDropRules::CanDrop(Unit* unit) {
  const GridCell* cell = GridUnitMoveHelper::GetCellUnder(unit);
  // With no cell under the unit, the rule receives an empty position.
  return rules::CanDropOver(GridManager::Instance()->Board(),
                            cell ? std::optional(cell->GetGridPosition()) : std::nullopt);
}

bool MergeDropRules::Drop(Unit* unit) {
  GridCell* cell = GridUnitMoveHelper::GetClosedGrid(unit);
  if (!cell) return false;
  switch (cell->GetGridState()) {
    case GridState::Unit:
      if (!cell->GetUnitList()) return false;
      // True means the merge was handed over; its outcome is not looked at here.
      UnitDropManager::Instance()->Merge(cell);
      return true;
    case GridState::Empty:
      UnitDropManager::Instance()->Drop(cell);
      return true;
    default:
      return false;
  }
}

}  // namespace mk
