#include "game/grid/GridUnitMoveHelper.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSlotControl.h"
#include "game/input/UnitDropManager.h"
#include "game/units/Unit.h"

namespace mk {

GridCell* GridUnitMoveHelper::GridStateControl(GridCell* baseCell, const Unit* unit) {
  if (!baseCell) return nullptr;
  const GridState state = baseCell->GetGridState();
  if (state == GridState::Null || state == GridState::Empty ||
      UnitDropManager::CanMerge(baseCell->GetBaseUnit(), unit))
    return baseCell;
  for (GridCell* cell : GridSlotControl::GetSurroundNeighborGridCell(*baseCell))
    if (cell->GetGridState() == GridState::Empty || UnitDropManager::CanMerge(cell->GetBaseUnit(), unit))
      return cell;
  return baseCell;
}

GridCell* GridUnitMoveHelper::GetCellUnder(const Unit* unit) {
  return unit ? GridManager::Instance()->GetGridCell(unit->GetTransform().Position()) : nullptr;
}

GridCell* GridUnitMoveHelper::GetClosedGrid(const Unit* unit) {
  if (!unit) return nullptr;
  GridCell* chosen = GridStateControl(GetCellUnder(unit), unit);
  if (!chosen || chosen->GetBaseUnit() == unit) return nullptr;
  return chosen;
}

}  // namespace mk
