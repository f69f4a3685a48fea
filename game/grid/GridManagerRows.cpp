// The rows of a tall board that leave play.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/input/UnitBaseMovement.h"
#include "game/ui/UIEvents.h"
#include "game/units/Unit.h"

namespace mk {

namespace {

// Columns -h..h with h = (width - 1) / 2: an even width leaves out its leftmost column.
template <class Fn>
void ForEachRowCell(const GridManager& manager, int rowId, Fn&& fn) {
  const GridSystem* grid = manager.GetGridSystem();
  if (!grid) return;
  const int h = (grid->Settings().gridWidth - 1) / 2;
  for (int x = -h; x <= h; ++x)
    if (GridCell* cell = manager.GetGridCellAtGridPosition({x, rowId})) fn(*cell);
}

}  // namespace

bool GridManager::CanCleanRow(int rowId) const {
  const GridSystem* grid = GetGridSystem();
  if (!grid) return false;
  const int height = grid->Settings().gridHeight;
  return height > 9 && rowId - 1 < height - 7;
}

bool GridManager::CheckRowForAllGridsClean(int rowId) const {
  if (!CanCleanRow(rowId)) return false;
  bool clean = true;
  ForEachRowCell(*this, rowId,
                 [&](GridCell& cell) { clean = clean && cell.GetGridState() != GridState::Cell; });
  return clean;
}

void GridManager::CleanGridsInsideRow(int rowId) {
  ForEachRowCell(*this, rowId, [](GridCell& cell) {
    // A copy: sending a unit back raises events whose handlers may change the list.
    std::vector<eng::Ref<Unit>> units;
    if (const auto* list = cell.GetUnitList()) units = *list;
    for (const eng::Ref<Unit>& ref : units) {
      Unit* unit = ref.Get();
      if (!unit) continue;
      auto* movement = unit->GetComponent<UnitBaseMovement>();
      if (movement && movement->isMoving) {
        UIEvents::OnPopupActive(true);  // ends the drag and stops input
        unit->BackToPreviousCell();
      }
      if (movement) movement->CanMoveControl(false);
      unit->StartRoutine(unit->FakeMerge());
    }
    cell.ClearUnit();
    cell.SetGridState(GridState::Null);
  });
  UIEvents::OnPopupActive(false);
  eng::Log::Debug("Cleaned Row" + std::to_string(rowId));
}

}  // namespace mk
