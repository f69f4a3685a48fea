#include "game/input/TowerDefenceModUnitDropRules.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridUnitMoveHelper.h"
#include "game/input/UnitDropManager.h"
#include "game/units/Unit.h"

namespace mk {

bool TowerDefenceModUnitDropRules::CanDrop(Unit* unit) {
  const GridCell* cell = GridUnitMoveHelper::GetCellUnder(unit);
  return cell && cell->GetGridState() == GridState::Empty;
}

bool TowerDefenceModUnitDropRules::Drop(Unit* unit) {
  GridCell* cell = GridUnitMoveHelper::GetClosedGrid(unit);
  if (!cell || cell->GetGridState() != GridState::Empty) return false;
  UnitDropManager::Instance()->Drop(cell);
  return true;
}

}  // namespace mk
