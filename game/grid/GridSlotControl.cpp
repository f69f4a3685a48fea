#include "game/grid/GridSlotControl.h"

#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"

namespace mk {

namespace {

template <std::size_t N>
std::vector<GridCell*> CellsAt(const std::array<GridPosition, N>& positions) {
  const GridManager* manager = GridManager::Instance();
  std::vector<GridCell*> cells;
  for (const GridPosition& p : positions)
    if (GridCell* cell = manager->GetGridCellAtGridPosition(p)) cells.push_back(cell);
  return cells;
}

}  // namespace

std::array<GridPosition, 4> GridSlotControl::GetNeighborGridPositions(GridPosition p) {
  return {{{p.x - 1, p.z}, {p.x + 1, p.z}, {p.x, p.z - 1}, {p.x, p.z + 1}}};
}

std::array<GridPosition, 8> GridSlotControl::GetSurroundNeighborGridPositions(GridPosition p) {
  return {{{p.x - 1, p.z},
           {p.x + 1, p.z},
           {p.x, p.z - 1},
           {p.x, p.z + 1},
           {p.x + 1, p.z + 1},
           {p.x - 1, p.z + 1},
           {p.x + 1, p.z - 1},
           {p.x - 1, p.z - 1}}};
}

std::vector<GridCell*> GridSlotControl::GetNeighborGridCell(const GridCell& baseGridCell) {
  return CellsAt(GetNeighborGridPositions(baseGridCell.GetGridPosition()));
}

std::vector<GridCell*> GridSlotControl::GetSurroundNeighborGridCell(const GridCell& baseGridCell) {
  return CellsAt(GetSurroundNeighborGridPositions(baseGridCell.GetGridPosition()));
}

std::vector<GridCell*> GridSlotControl::GetNeighborLockGridCell(const GridCell& baseGridCell) {
  std::vector<GridCell*> cells = GetNeighborGridCell(baseGridCell);
  std::erase_if(cells, [](const GridCell* c) { return c->GetGridState() != GridState::Cell; });
  return cells;
}

}  // namespace mk
