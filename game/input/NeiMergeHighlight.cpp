/*
 * Finds the equal units around a drop target and lights them, using one shared search,
 * FindSameUnits, that walks two rings of neighbours. Highlight runs that search for each unit and
 * cell pair, pulses the target's empty tile and then applies the inherited empty-cell rule.
 * Separately, a subscription held between OnEnable and OnDisable shows the empty-cell markers for
 * as long as something is dragged.
 */
#include "game/input/NeiMergeHighlight.h"

#include <algorithm>

#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSlotControl.h"
#include "game/grid/states/GridEmptyState.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/units/Unit.h"

namespace mk {

void NeiMergeHighlight::OnEnable() {
  _touching = DragAndDropManager::OnTouching.Subscribe(
      [](bool dragging) { UnitHighLightManager::Instance()->ShowEmptyCells(dragging); });
}

void NeiMergeHighlight::OnDisable() { _touching = {}; }

namespace {

// The first unit of a Unit cell when it equals `baseUnit`.
Unit* EqualUnitOn(const GridCell& cell, const Unit* baseUnit) {
  if (cell.GetGridState() != GridState::Unit) return nullptr;
  Unit* unit = cell.GetBaseUnit();
  return UnitDropManager::CanMerge(unit, baseUnit) ? unit : nullptr;
}

bool Listed(const std::vector<Unit*>& list, const Unit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

std::vector<Unit*> NeiMergeHighlight::FindSameUnits(const Unit* baseUnit, const GridCell* baseGridCell) {
  if (!baseGridCell) return {};
  std::vector<Unit*> same;
  for (GridCell* first : GridSlotControl::GetNeighborGridCell(*baseGridCell)) {
    Unit* ring = EqualUnitOn(*first, baseUnit);
    if (!ring) continue;
    // The duplicate check keeps the count honest: a cell two steps away diagonally can be reached
    // through two different neighbours, and counting its unit twice would pass the minimum of two
    // on its own.
    if (!ring->isOnAction && !Listed(same, ring)) same.push_back(ring);
    for (GridCell* second : GridSlotControl::GetNeighborGridCell(*first)) {
      // The target is a neighbour of its own neighbours, so the second ring would otherwise come
      // back to it.
      if (second == baseGridCell) continue;
      Unit* beyond = EqualUnitOn(*second, baseUnit);
      // The second ring counts only through an equal first-ring unit that is not on action; a busy
      // link breaks the chain.
      if (beyond && !ring->isOnAction && !Listed(same, beyond)) same.push_back(beyond);
    }
  }
  // Second-ring units were added without checking their own isOnAction. Dropping them before the
  // size test matters: one idle neighbour plus one busy unit beyond it shrinks from two to one,
  // and the result is empty.
  std::erase_if(same, [](const Unit* u) { return u->isOnAction; });
  if (same.size() < 2) return {};
  return same;
}

void NeiMergeHighlight::Highlight(const std::vector<Unit*>& unitList,
                                  const std::vector<GridCell*>& gridCellList) {
  UnitHighLightManager* manager = UnitHighLightManager::Instance();
  for (std::size_t i = 0; i < unitList.size() && i < gridCellList.size(); ++i) {
    Unit* unit = unitList[i];
    GridCell* cell = gridCellList[i];
    if (!cell || !unit) continue;
    const std::vector<Unit*> same = FindSameUnits(unit, cell);
    if (!same.empty()) {
      CellShelter* shelter = cell->GetCellShelter();
      auto* empty = shelter ? dynamic_cast<GridEmptyState*>(shelter->GetGridStateManager()) : nullptr;
      // A closed or covered target has no empty tile to pulse: it lights nothing.
      if (!empty) continue;
      empty->UnitHighlightActivate(true);
      for (Unit* u : same) manager->GridHighlight(u->GetGridCell());
    }
    if (cell->GetGridState() == GridState::Empty) EmptyGridHighlight(cell, unit);
  }
}

}  // namespace mk
