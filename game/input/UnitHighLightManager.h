// Lights the cells a dragged unit would land on or hit, and remembers what it lit.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace mk {

class CellShelter;
class GridCell;
class HighlightRules;
class Unit;

class UnitHighLightManager : public eng::SingleInstance<UnitHighLightManager> {
 public:
  eng::Ref<HighlightRules> highlightRules;

  // Every drag frame: re-runs the rules when the cells under the units changed.
  void OnHighlight(const std::vector<eng::GameObject*>& units, bool helper);
  // The board unit that plays its merge-candidate animation.
  void UnitHighlight(Unit* newUnit);
  // Lights the cell (once in the list).
  void GridHighlight(GridCell* gridCell);
  // Everything lit goes dark.
  void CleanData();
  // Every empty cell's base marker on or off.
  void ShowEmptyCells(bool stat);
  // The cells lit since the last clean, in lighting order (debug views and tests).
  std::vector<GridCell*> HighlightedCells() const;

 private:
  // Lit cells by their cell objects, so a board removed meanwhile is never read.
  std::vector<eng::Ref<CellShelter>> _highlightedGridCells;
  std::optional<std::vector<GridCell*>> _lastHighlightedBaseGrid = std::vector<GridCell*>{};
  eng::Ref<Unit> _canMergeUnit;
};

}  // namespace mk
