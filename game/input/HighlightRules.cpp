/*
 * Registers the level's highlight rule and offers a shared helper that picks the cells to light
 * from the kind of unit held.
 */
#include "game/input/HighlightRules.h"

#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/input/UnitHighLightManager.h"
#include "game/units/Unit.h"

namespace mk {

// A later Start replaces the rules registered before it.
void HighlightRules::Start() { UnitHighLightManager::Instance()->highlightRules = this; }

void HighlightRules::EmptyGridHighlight(GridCell* gridCell, Unit* unitSc) {
  if (!gridCell || !unitSc) return;
  UnitHighLightManager* manager = UnitHighLightManager::Instance();
  const UnitData* entry = unitSc->GetUnitSo();
  // A unit without data counts as a non-booster and lights its landing cell.
  if (!entry || entry->prefabDataType != PrefabDataTypes::Boaster) {
    manager->GridHighlight(gridCell);
    return;
  }
  // A booster shows what it would hit, not where it lands.
  for (GridCell* cell : unitSc->GetActionGrids(gridCell))
    if (cell->GetGridState() == GridState::Cell) manager->GridHighlight(cell);
}

}  // namespace mk
