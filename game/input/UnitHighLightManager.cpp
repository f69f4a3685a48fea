/*
 * Turns dragged objects into matching lists of units and cells, then lets the level's highlight
 * rules decide what to light. The rules call back into UnitHighlight and GridHighlight, which
 * record what they lit so that CleanData can undo it. The cells of the last run are remembered to
 * avoid restarting the lighting on every drag frame. ShowEmptyCells works apart from this record
 * and is switched off only by its own call with false.
 */
#include "game/input/UnitHighLightManager.h"

#include <algorithm>

#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridUnitMoveHelper.h"
#include "game/grid/states/GridEmptyState.h"
#include "game/input/HighlightRules.h"
#include "game/units/Unit.h"

namespace mk {

void UnitHighLightManager::OnHighlight(const std::vector<eng::GameObject*>& units, bool helper) {
  std::vector<Unit*> unitList;
  std::vector<GridCell*> cellList;
  for (eng::GameObject* go : units) {
    Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
    // Skipping the object before either push keeps the two lists aligned by index. A unit with no
    // cell still gets an entry, so the rules must expect null cells.
    if (!unit) continue;
    unitList.push_back(unit);
    cellList.push_back(helper ? GridUnitMoveHelper::GetClosedGrid(unit)
                              : GridUnitMoveHelper::GetCellUnder(unit));
  }
  if (unitList.empty()) {
    CleanData();
    return;
  }
  // Still over the same cells: the lighting stays as it is.
  if (_lastHighlightedBaseGrid && !_lastHighlightedBaseGrid->empty() &&
      std::all_of(_lastHighlightedBaseGrid->begin(), _lastHighlightedBaseGrid->end(), [&](GridCell* c) {
        // Order does not matter: a remembered {A, B} still matches {B, A}, and the rules are not
        // run again.
        return std::find(cellList.begin(), cellList.end(), c) != cellList.end();
      }))
    return;
  // Must come before the assignment below, because it also forgets the remembered cells.
  CleanData();
  _lastHighlightedBaseGrid = cellList;
  if (HighlightRules* rules = highlightRules.Get()) rules->Highlight(unitList, cellList);
}

void UnitHighLightManager::UnitHighlight(Unit* newUnit) {
  if (!newUnit) return;
  _canMergeUnit = newUnit;
  newUnit->HighlightAnimation(true);
}

void UnitHighLightManager::GridHighlight(GridCell* gridCell) {
  CellShelter* shelter = gridCell ? gridCell->GetCellShelter() : nullptr;
  if (!shelter) return;
  shelter->HighlightShelter(true);
  // Several units can hit the same cell; listing its shelter once keeps HighlightedCells free of
  // repeats.
  if (std::find(_highlightedGridCells.begin(), _highlightedGridCells.end(), shelter) ==
      _highlightedGridCells.end())
    _highlightedGridCells.emplace_back(shelter);
}

void UnitHighLightManager::CleanData() {
  // Forgetting the cells makes the next OnHighlight run the rules even if the units have not
  // moved.
  _lastHighlightedBaseGrid.reset();
  for (const eng::Ref<CellShelter>& shelter : _highlightedGridCells)
    if (shelter) shelter->HighlightShelter(false);
  _highlightedGridCells.clear();
  if (Unit* unit = _canMergeUnit.Get()) unit->HighlightAnimation(false);
  _canMergeUnit = nullptr;
}

std::vector<GridCell*> UnitHighLightManager::HighlightedCells() const {
  std::vector<GridCell*> cells;
  // Shelters destroyed since they were lit are left out.
  for (const eng::Ref<CellShelter>& shelter : _highlightedGridCells)
    if (shelter) cells.push_back(shelter->GetGridCell());
  return cells;
}

void UnitHighLightManager::ShowEmptyCells(bool stat) {
  // Takes the cells that are empty at this moment, so the set can differ between the call that
  // shows and the one that hides.
  for (const eng::Ref<CellShelter>& shelter : GridObjectsManager::GetCellObjects(GridState::Empty))
    if (shelter)
      if (auto* empty = dynamic_cast<GridEmptyState*>(shelter->emptyState.Get()))
        empty->BaseHighlightActivate(stat);
}

}  // namespace mk
