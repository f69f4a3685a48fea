/*
 * Files cell objects in one static map keyed by state, which lookups, additions and moves share.
 * An object has to be filed with SetCellObject before StateChange can move it, because a move acts
 * only on an object found under the state given as previous.
 */
#include "game/grid/GridObjectsManager.h"

#include <algorithm>

#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridCheckBottomRow.h"

namespace mk {

std::vector<eng::Ref<CellShelter>> GridObjectsManager::GetCellObjects(GridState gridState) {
  auto it = GridCellData.find(gridState);
  return it == GridCellData.end() ? std::vector<eng::Ref<CellShelter>>{} : it->second;
}

std::vector<CellShelter*> GridObjectsManager::GetActiveCellShelters(GridState gridState) {
  // The limit is inclusive: with a counter of 3, objects in rows up to 11 are returned.
  const int lastRow = GridCheckBottomRow::RowCountInScene() + 8;
  std::vector<CellShelter*> active;
  for (const eng::Ref<CellShelter>& ref : GetCellObjects(gridState)) {
    CellShelter* shelter = ref.Get();
    if (!shelter || !shelter->GetGridCell()) continue;
    if (shelter->GetGridCell()->GetGridPosition().z <= lastRow) active.push_back(shelter);
  }
  return active;
}

void GridObjectsManager::SetCellObject(CellShelter* cellShelter, GridState gridState) {
  GridCellData[gridState].emplace_back(cellShelter);
}

void GridObjectsManager::StateChange(CellShelter* cellShelter, GridState previousState, GridState newState) {
  auto it = GridCellData.find(previousState);
  if (it == GridCellData.end()) return;
  std::vector<eng::Ref<CellShelter>>& from = it->second;
  auto at = std::find_if(from.begin(), from.end(),
                         [&](const eng::Ref<CellShelter>& r) { return r == cellShelter; });
  // An object not filed under previousState ends the call here, before the save and the event.
  if (at == from.end()) return;
  from.erase(at);
  GridCellData[newState].emplace_back(cellShelter);
  // The lists are already updated here, so a listener that reads the register finds the object
  // under its new state.
  BoardData::SaveBoardData(cellShelter->GetGridCell());
  if (GridCellsUpdated.HasListeners()) GridCellsUpdated.Raise(previousState, newState);
}

}  // namespace mk
