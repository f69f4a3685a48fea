/*
 * Lets actions hold cells across waits and limits lighting and breaking to block cells. An action
 * calls Keep before waiting and CellOf afterwards.
 */
#include "game/units/boosters/BlockHits.h"

#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSlotControl.h"

namespace mk {

BlockHits::Handles BlockHits::Keep(const std::vector<GridCell*>& cells) {
  Handles handles;
  handles.reserve(cells.size());
  // A null cell still takes a slot, so a handle's index matches the list and a one-cell list can
  // be read at [0].
  for (GridCell* cell : cells) handles.emplace_back(cell ? cell->GetCellShelter() : nullptr);
  return handles;
}

GridCell* BlockHits::CellOf(const eng::Ref<CellShelter>& handle) {
  CellShelter* shelter = handle.Get();
  return shelter ? shelter->GetGridCell() : nullptr;
}

void BlockHits::LightBlocks(const std::vector<GridCell*>& cells) {
  for (GridCell* cell : cells)
    if (cell && cell->GetGridState() == GridState::Cell) cell->HighLightControl(true);
}

void BlockHits::Break(GridCell* cell, GridCell* baseCell) {
  if (!cell || cell->GetGridState() != GridState::Cell) return;
  // With no base cell left, the cell counts as hit from itself.
  const CloseData target = GridCanClose::CheckSpecificGrid(cell, baseCell ? *baseCell : *cell);
  GridSlotControl::OpenGridCell(target.GridState, cell);
}

}  // namespace mk
