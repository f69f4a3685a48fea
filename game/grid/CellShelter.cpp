/*
 * Turns a cell's logical state into visible objects: one object is switched off, another on, and
 * the state Cell builds a stack of blocks from the design entry. SetType drives a change in three
 * steps: StateChanger swaps the objects, GridObjectsManager is told both states, and only then is
 * the new state recorded. The steps share _previousGridState, which names the state being left
 * until SetType ends. SetGridCell must come before the state Cell, since the blocks are read
 * through the cell.
 */
#include "game/grid/CellShelter.h"

#include "engine/core/Log.h"
#include "game/data/CellData.h"
#include "game/grid/CellSort.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridStateManager.h"
#include "game/grid/InitialGridBoard.h"

namespace mk {

namespace {

void Switch(const eng::Ref<GridStateManager>& state, bool on) {
  if (GridStateManager* s = state.Get()) s->StateControl(on);
}

}  // namespace

void CellShelter::SetGridCell(GridCell* newGridCell) {
  _gridCell = newGridCell;
  GridObjectsManager::SetCellObject(this, _previousGridState);
}

// The new state is stored last because StateChanger and HighlightShelter read _previousGridState
// as the state being left. While StateChange runs, GetShownState still answers with the old one.
void CellShelter::SetType(GridState newState) {
  const GridState previous = _previousGridState;
  StateChanger(newState);
  GridObjectsManager::StateChange(this, previous, newState);
  _previousGridState = newState;
}

void CellShelter::StateChanger(GridState newState) {
  // Must run before the switch, while the recorded state still points at the object that may be
  // lit.
  HighlightShelter(false);
  switch (_previousGridState) {
    case GridState::Close:
      Switch(closeState, false);
      break;
    case GridState::Empty:
      Switch(emptyState, false);
      break;
    case GridState::Unit:
      Switch(unitState, false);
      break;
    case GridState::Null:
      break;
    case GridState::Cell:
      // One block of several breaks; the cell keeps showing the rest.
      if (!CellSort::CellClose(cellsState)) return;
      // Reached only when at most one block was left, so this switches off the last one.
      for (const eng::Ref<GridStateManager>& block : cellsState) Switch(block, false);
      cellsState.clear();
      break;
  }
  // The unit list survives this branch: GridCell adds the unit before it asks for the state Unit,
  // and clearing here would lose it.
  if (newState == GridState::Unit) {
    Switch(unitState, true);
    return;
  }
  // Drops the references only; the units themselves are not destroyed here.
  unitList = {};
  switch (newState) {
    case GridState::Close:
      Switch(closeState, true);
      break;
    case GridState::Empty:
      Switch(emptyState, true);
      break;
    case GridState::Cell: {
      const InitialGridBoard* board = _gridCell ? _gridCell->GetGridBoard() : nullptr;
      if (!board) {
        eng::Log::Error("CellShelter: a covered cell needs its design entry; set it before the state Cell");
        break;
      }
      for (const PrefabData* entry : board->cells) {
        const auto* data = dynamic_cast<const CellData*>(entry);
        if (!data) {
          eng::Log::Warning("CellShelter: a cell block entry is missing or not a CellData; skipped");
          continue;
        }
        if (GridStateManager* block =
                CreateGridObjects::CreateStateObject(data, stateParents.cellStateParent.Get())) {
          cellsState.emplace_back(block);
          block->ActivateState();
        }
      }
      // Sorted once the list is complete, as each block's place depends on the one under it.
      CellSort::SortCells(cellsState);
      break;
    }
    case GridState::Unit:
    case GridState::Null:
      break;
  }
}

void CellShelter::HighlightShelter(bool stat) {
  GridStateManager* target = nullptr;
  switch (_previousGridState) {
    case GridState::Close:
      target = closeState.Get();
      break;
    case GridState::Empty:
      target = emptyState.Get();
      break;
    case GridState::Cell:
      target = cellsState.empty() ? nullptr : cellsState.front().Get();
      break;
    case GridState::Unit:
      target = unitState.Get();
      break;
    case GridState::Null:
      break;
  }
  if (target) target->Highlight(stat);
}

// Unit and Null both answer with emptyState, while HighlightShelter uses unitState for Unit and
// nothing for Null.
GridStateManager* CellShelter::GetGridStateManager() const {
  switch (_previousGridState) {
    case GridState::Cell:
      return cellsState.empty() ? nullptr : cellsState.front().Get();
    case GridState::Close:
      return closeState.Get();
    default:
      return emptyState.Get();
  }
}

void CellShelter::SetSize(eng::Vec3 size) {
  if (GridStateManager* s = emptyState.Get()) s->SetLocalSize(size);
  if (GridStateManager* s = closeState.Get()) s->SetLocalSize(size);
}

}  // namespace mk
