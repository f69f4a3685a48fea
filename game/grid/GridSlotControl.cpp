/*
 * Finds the cells around a given one and opens cells. The neighbour queries hand the current board
 * to the rules, which return positions, and CellsAt turns these into cells, so GridManager's
 * instance must exist. GetNeighbors pairs cells with the states they are to take;
 * NeiGridLockOpenIe applies such a list one entry at a time through OpenGridCell, which asks the
 * rules for an outcome and carries it out.
 */
#include "game/grid/GridSlotControl.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "game/data/MathFormulas.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/LevelOdds.h"
#include "game/rules/CloseRules.h"
#include "game/rules/MergeOutcome.h"
#include "game/rules/Neighbours.h"
#include "game/units/UnitCreator.h"

namespace mk {

namespace {

// Gives one result per position in the same order and filters nothing; which positions are skipped
// is decided by the rules beforehand.
std::vector<GridCell*> CellsAt(const std::vector<GridPosition>& positions) {
  const GridManager* manager = GridManager::Instance();
  std::vector<GridCell*> cells;
  cells.reserve(positions.size());
  for (const GridPosition& p : positions) cells.push_back(manager->GetGridCellAtGridPosition(p));
  return cells;
}

const rules::BoardView& Board() { return GridManager::Instance()->Board(); }

}  // namespace

std::array<GridPosition, 4> GridSlotControl::GetNeighborGridPositions(GridPosition p) {
  return rules::SidePositions(p);
}

std::array<GridPosition, 8> GridSlotControl::GetSurroundNeighborGridPositions(GridPosition p) {
  return rules::SurroundPositions(p);
}

std::vector<GridCell*> GridSlotControl::GetNeighborGridCell(const GridCell& baseGridCell) {
  return CellsAt(rules::SideNeighbours(Board(), baseGridCell.GetGridPosition()));
}

std::vector<GridCell*> GridSlotControl::GetSurroundNeighborGridCell(const GridCell& baseGridCell) {
  return CellsAt(rules::SurroundNeighbours(Board(), baseGridCell.GetGridPosition()));
}

std::vector<GridCell*> GridSlotControl::GetNeighborLockGridCell(const GridCell& baseGridCell) {
  return CellsAt(rules::CoveredSideNeighbours(Board(), baseGridCell.GetGridPosition()));
}

std::optional<std::vector<CloseData>> GridSlotControl::GetNeighbors(const GridCell& baseGridCell) {
  const std::vector<GridCell*> cells = GetNeighborGridCell(baseGridCell);
  // Having no side cells gives nullopt, which differs from an empty list returned by
  // ControlLockGrids.
  if (cells.empty()) return std::nullopt;
  return GridCanClose::ControlLockGrids(cells, baseGridCell);
}

// The list is taken by value because the routine goes on after the caller's statement ends, when a
// reference could dangle.
eng::Routine GridSlotControl::NeiGridLockOpenIe(std::vector<CloseData> lookup) {
  // Cells live with their board; the cell objects tell whether it is still there after each wait.
  struct Pending {
    eng::Ref<CellShelter> shelter;
    GridState state;
  };
  // Every entry is resolved before the first wait, while the cell pointers in lookup can still be
  // followed; after that only the references are used.
  std::vector<Pending> pending;
  for (const CloseData& d : lookup)
    if (d.GridCell) pending.push_back({d.GridCell->GetCellShelter(), d.GridState});
  for (const Pending& p : pending) {
    co_await eng::Wait(0.1f);
    // The cell is fetched again through its object after the wait. An entry whose object or cell
    // is gone is skipped but keeps its waits, so three entries take 0.45 s either way.
    if (CellShelter* shelter = p.shelter.Get(); shelter && shelter->GetGridCell()) {
      GridCell* cell = shelter->GetGridCell();
      cell->HighLightControl(false);
      OpenGridCell(p.state, cell);
    }
    co_await eng::Wait(0.05f);
  }
}

namespace {

// Serves two cases: the rules find no hidden unit, or creating the unit fails.
void OpensEmptyForLackOfAUnit(GridCell& cell) {
  eng::Log::Warning("OpenGridCell: cell " + cell.GetGridPosition().ToString() +
                    " has no hidden unit; it opens empty");
  cell.SetGridState(GridState::Empty);
}

}  // namespace

void GridSlotControl::OpenGridCell(GridState gridState, GridCell* gridCell) {
  if (!gridCell) return;
  const int spawnPercent = LevelOdds().unitSpawnPercent;
  // DrawPercent is passed uncalled, so the rules decide whether a draw is made at all.
  switch (rules::OpenOutcomeOf(Board(), gridCell->GetGridPosition(), gridState, spawnPercent,
                               MathFormulas::DrawPercent)) {
    case rules::OpenOutcome::BreakBlock:
      gridCell->SetGridState(GridState::Cell);  // breaks the bottom block
      break;
    case rules::OpenOutcome::Close:
      gridCell->SetGridState(GridState::Close);
      break;
    case rules::OpenOutcome::Empty:
      gridCell->SetGridState(GridState::Empty);
      break;
    case rules::OpenOutcome::HiddenUnit:
      // A saved board can lose the unit's kind: the cell then opens empty rather than half-open.
      if (!UnitCreator::CreateGridUnit(gridCell, true)) OpensEmptyForLackOfAUnit(*gridCell);
      break;
    case rules::OpenOutcome::NoHiddenUnit:
      OpensEmptyForLackOfAUnit(*gridCell);
      break;
    case rules::OpenOutcome::Unchanged:
      break;
  }
}

}  // namespace mk
