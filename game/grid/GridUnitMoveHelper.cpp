/*
 * Finds where a dropped unit goes: its scene position gives the cell under it, the drop rules turn
 * that cell and the unit's kind into a target position, and the manager turns the position back
 * into a cell.
 */
#include "game/grid/GridUnitMoveHelper.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/rules/DropTarget.h"
#include "game/units/Unit.h"

namespace mk {

GridCell* GridUnitMoveHelper::GridStateControl(GridCell* baseCell, const Unit* unit) {
  if (!baseCell) return nullptr;
  const GridManager* manager = GridManager::Instance();
  const GridPosition target =
      rules::DropTarget(manager->Board(), baseCell->GetGridPosition(), unit ? unit->GetUnitSo() : nullptr);
  return manager->GetGridCellAtGridPosition(target);
}

GridCell* GridUnitMoveHelper::GetCellUnder(const Unit* unit) {
  return unit ? GridManager::Instance()->GetGridCell(unit->GetTransform().Position()) : nullptr;
}

GridCell* GridUnitMoveHelper::GetClosedGrid(const Unit* unit) {
  if (!unit) return nullptr;
  GridCell* chosen = GridStateControl(GetCellUnder(unit), unit);
  // A unit that would land on the cell it already holds gets null as well, so a non-null result is
  // a real move.
  if (!chosen || chosen->GetBaseUnit() == unit) return nullptr;
  return chosen;
}

}  // namespace mk
