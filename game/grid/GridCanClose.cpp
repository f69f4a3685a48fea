#include "game/grid/GridCanClose.h"

#include "engine/core/Random.h"
#include "game/data/MathFormulas.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSlotControl.h"
#include "game/grid/InitialGridBoard.h"
#include "game/level/LevelCreateManager.h"

namespace mk {

namespace {

bool IsOpen(const GridCell& c) {
  return c.GetGridState() == GridState::Empty || c.GetGridState() == GridState::Unit;
}

}  // namespace

int GridCanClose::BlockCount(const GridCell& cell) {
  if (const CellShelter* shelter = cell.GetCellShelter()) return static_cast<int>(shelter->cellsState.size());
  const InitialGridBoard* board = cell.GetGridBoard();
  return board ? static_cast<int>(board->cells.size()) : 0;
}

bool GridCanClose::CanCloseGrid(const GridCell& baseCell, const GridCell& cell) {
  int covered = 0;
  int access = 0;
  for (const GridCell* a : GridSlotControl::GetNeighborGridCell(cell)) {
    if (a == &baseCell || a->GetGridState() != GridState::Cell) continue;
    ++covered;
    for (const GridCell* n : GridSlotControl::GetNeighborGridCell(*a))
      if (n != &cell && n != &baseCell && IsOpen(*n)) ++access;
  }
  return access >= covered;
}

std::vector<CloseData> GridCanClose::ControlLockGrids(const std::vector<GridCell*>& cells,
                                                      const GridCell& baseCell) {
  const int percent = LevelCreateManager::GetLevelSettings().closeCellPercent;
  std::vector<CloseData> targets;
  for (GridCell* c : cells) {
    if (!c || c->GetGridState() != GridState::Cell) continue;
    const bool stays = BlockCount(*c) >= 2 || !CanCloseGrid(baseCell, *c) ||
                       !MathFormulas::LuckCalc(static_cast<float>(percent));
    targets.push_back({c, stays ? GridState::Empty : GridState::Close});
  }
  return targets;
}

CloseData GridCanClose::CheckSpecificGrid(GridCell* cell, const GridCell& baseCell) {
  if (!cell || BlockCount(*cell) > 1 || !CanCloseGrid(baseCell, *cell)) return {cell, GridState::Empty};
  const int percent = LevelCreateManager::GetLevelSettings().closeCellPercent;
  return {cell, MathFormulas::LuckCalc(static_cast<float>(percent)) ? GridState::Close : GridState::Empty};
}

void GridCanClose::BaseGridLockCalc(GridCell* baseCell) {
  if (!baseCell) return;
  // The number is drawn whatever follows, so the draws stay in step with the percentages.
  const float drawn = eng::Random::Range(0.f, 100.f);
  const int percent = LevelCreateManager::GetLevelSettings().closeMergedGridPercent;
  if (percent == 0 || CheckNeighborCellGridCounts(*baseCell))
    baseCell->SetGridState(GridState::Empty);
  else
    baseCell->SetGridState(drawn <= static_cast<float>(percent) ? GridState::Close : GridState::Empty);
}

bool GridCanClose::CheckNeighborCellGridCounts(const GridCell& baseCell) {
  bool anyMultiBlock = false;
  for (const GridCell* m : GridSlotControl::GetNeighborGridCell(baseCell)) {
    if (m->GetGridState() != GridState::Cell || BlockCount(*m) < 2) continue;
    anyMultiBlock = true;
    for (const GridCell* n : GridSlotControl::GetNeighborGridCell(*m))
      if (n != &baseCell && (IsOpen(*n) || n->GetGridState() == GridState::Cell)) return false;
  }
  return anyMultiBlock;
}

}  // namespace mk
