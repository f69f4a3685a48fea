#include "game/grid/GridSlotControl.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "game/data/MathFormulas.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/InitialGridBoard.h"
#include "game/level/LevelCreateManager.h"
#include "game/units/UnitCreator.h"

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

std::optional<std::vector<CloseData>> GridSlotControl::GetNeighbors(const GridCell& baseGridCell) {
  const std::vector<GridCell*> cells = GetNeighborGridCell(baseGridCell);
  if (cells.empty()) return std::nullopt;
  return GridCanClose::ControlLockGrids(cells, baseGridCell);
}

eng::Routine GridSlotControl::NeiGridLockOpenIe(std::vector<CloseData> lookup) {
  // Cells live with their board; the cell objects tell whether it is still there after each wait.
  struct Pending {
    eng::Ref<CellShelter> shelter;
    GridState state;
  };
  std::vector<Pending> pending;
  for (const CloseData& d : lookup)
    if (d.GridCell) pending.push_back({d.GridCell->GetCellShelter(), d.GridState});
  for (const Pending& p : pending) {
    co_await eng::Wait(0.1f);
    if (CellShelter* shelter = p.shelter.Get(); shelter && shelter->GetGridCell()) {
      GridCell* cell = shelter->GetGridCell();
      cell->HighLightControl(false);
      OpenGridCell(p.state, cell);
    }
    co_await eng::Wait(0.05f);
  }
}

namespace {

// A cell opened without a hidden unit (a saved board can lose it) is left empty rather than half-open.
void CreateHiddenUnit(GridCell& cell) {
  const InitialGridBoard* board = cell.GetGridBoard();
  if (!board || board->units.empty() || !UnitCreator::CreateGridUnit(&cell, true)) {
    eng::Log::Warning("OpenGridCell: cell " + cell.GetGridPosition().ToString() +
                      " has no hidden unit; it opens empty");
    cell.SetGridState(GridState::Empty);
  }
}

}  // namespace

void GridSlotControl::OpenGridCell(GridState gridState, GridCell* gridCell) {
  if (!gridCell) return;
  if (GridCanClose::BlockCount(*gridCell) >= 2) {
    gridCell->SetGridState(GridState::Cell);  // breaks the bottom block
    return;
  }
  switch (gridState) {
    case GridState::Close:
      gridCell->SetGridState(GridState::Close);
      break;
    case GridState::Empty: {
      const auto percent = static_cast<float>(LevelCreateManager::GetLevelSettings().unitSpawnPercent);
      if (MathFormulas::LuckCalc(percent))
        CreateHiddenUnit(*gridCell);
      else
        gridCell->SetGridState(GridState::Empty);
      break;
    }
    case GridState::Unit:
      CreateHiddenUnit(*gridCell);
      break;
    case GridState::Cell:
      gridCell->SetGridState(GridState::Cell);
      break;
    case GridState::Null:
      break;
  }
}

}  // namespace mk
