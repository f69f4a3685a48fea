#include "game/input/MergeDropRules.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridUnitMoveHelper.h"
#include "game/input/UnitDropManager.h"
#include "game/units/Unit.h"

namespace mk {

bool MergeDropRules::CanDrop(Unit* unit) {
  const GridCell* cell = GridUnitMoveHelper::GetCellUnder(unit);
  if (!cell) return false;
  return cell->GetGridState() == GridState::Empty ||
         (cell->GetGridState() == GridState::Unit && cell->GetUnitList());
}

bool MergeDropRules::Drop(Unit* unit) {
  GridCell* cell = GridUnitMoveHelper::GetClosedGrid(unit);
  if (!cell) return false;
  switch (cell->GetGridState()) {
    case GridState::Unit:
      if (!cell->GetUnitList()) return false;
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
