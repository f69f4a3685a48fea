/*
 * Allows a drop only where the tower rules accept a tower at the cell's grid position, testing the
 * cell under the unit in CanDrop but the closest cell in Drop, which then lands the unit through
 * UnitDropManager.
 */
#include "game/input/TowerDefenceModUnitDropRules.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridUnitMoveHelper.h"
#include "game/input/UnitDropManager.h"
#include "game/rules/TowerRules.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

bool Placeable(const GridCell* cell) {
  return cell && rules::CanPlaceTower(GridManager::Instance()->Board(), cell->GetGridPosition());
}

}  // namespace

bool TowerDefenceModUnitDropRules::CanDrop(Unit* unit) {
  return Placeable(GridUnitMoveHelper::GetCellUnder(unit));
}

bool TowerDefenceModUnitDropRules::Drop(Unit* unit) {
  GridCell* cell = GridUnitMoveHelper::GetClosedGrid(unit);
  // Returning false makes UnitDropManager::OnDrop send the unit back.
  if (!Placeable(cell)) return false;
  UnitDropManager::Instance()->Drop(cell);
  return true;
}

}  // namespace mk
