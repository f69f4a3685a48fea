/*
 * Keeps a level's saved board in step with play. SetBoardData and SetMissionData fill it from the
 * level's design, SaveBoardData passes a changed cell on to UpdateBoardData, and
 * GetInitialGridBoard turns the entries back into cell descriptions. initialGridPos and
 * initialGridBoardData run in parallel: the same index in both is the same cell, so they must grow
 * and be emptied together.
 */
#include "game/grid/BoardData.h"

#include "engine/core/Log.h"
#include "game/data/UnitData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"

namespace mk {

void BoardData::SetBoardData(LevelSO& levelSO) {
  // Nothing is emptied here. Filling twice without ClearBoardData would list each cell twice, and
  // UpdateBoardData would write only to the first match.
  BoardData& data = levelSO.GetBoardData();
  for (const InitialGridBoard& board : levelSO.gridSettings.initialGridBoards) {
    const InitialGridBoardData& ids = board.initialGridBoardData;
    data.initialGridBoardData.push_back({.gridStateId = static_cast<std::int32_t>(board.gridState),
                                         .x = board.x,
                                         .z = board.z,
                                         .cellShelterId = ids.cellShelterId,
                                         .unitIds = ids.unitIds,
                                         .cellIds = ids.cellIds});
    // The board's z goes into the vector's y, the same way SaveBoardData builds the position it
    // looks for.
    data.initialGridPos.emplace_back(static_cast<float>(board.x), static_cast<float>(board.z));
  }
}

void BoardData::SetMissionData(LevelSO& levelSO) {
  for (const MissionData& mission : levelSO.levelCompleteMission)
    levelSO.GetBoardData().AddMissionData(mission);
}

MissionData& BoardData::AddMissionData(const MissionData& newMissionData) {
  MissionData added;
  added.missionType = newMissionData.missionType;
  added.missionAmount = newMissionData.missionAmount;
  added.data.show = newMissionData.data.show;
  added.data.prefabData = newMissionData.data.prefabData;
  added.data.value = newMissionData.data.value;
  // Goal progress is counted here, not in the item's own value.
  added.data.saveInPrefabData = false;
  levelMissions.push_back(added);
  // The reference points into levelMissions, so a later append may leave it dangling.
  return levelMissions.back();
}

void BoardData::SaveBoardData(const GridCell* gridCell) {
  if (!gridCell) return;
  BoardData* boardData = LevelCreateManager::GetBoardData();
  if (!boardData) return;
  const GridPosition p = gridCell->GetGridPosition();
  boardData->UpdateBoardData({static_cast<float>(p.x), static_cast<float>(p.z)}, *gridCell);
}

void BoardData::UpdateBoardData(eng::Vec2 gridPos, const GridCell& gridCell) {
  // SetBoardData and SaveBoardData both cast whole coordinates to float, so an exact comparison
  // finds the cell.
  std::size_t index = 0;
  while (index < initialGridPos.size() && initialGridPos[index] != gridPos) ++index;
  if (index == initialGridPos.size()) return;
  if (index >= initialGridBoardData.size()) {
    eng::Log::Warning("BoardData: position list is longer than the entries; cell " +
                      gridCell.GetGridPosition().ToString() + " is not saved");
    return;
  }
  InitialGridBoardData& entry = initialGridBoardData[index];
  entry.gridStateId = static_cast<std::int32_t>(gridCell.GetGridState());
  // A stack that lost blocks resumes with those it has left (bottom ones break first), so no
  // block breaks twice for the goals.
  if (gridCell.GetGridState() == GridState::Cell) {
    if (const CellShelter* shelter = gridCell.GetCellShelter()) {
      // With five saved ids and three blocks left, the first two ids go. With none left, or no
      // shelter, the ids stay as they were.
      const std::size_t left = shelter->cellsState.size();
      if (left > 0 && left < entry.cellIds.size())
        entry.cellIds.erase(entry.cellIds.begin(),
                            entry.cellIds.begin() + static_cast<std::ptrdiff_t>(entry.cellIds.size() - left));
    }
    return;
  }
  // Other states keep the last units' ids: that unit comes up if the cell opens again.
  if (gridCell.GetGridState() != GridState::Unit) return;
  const std::vector<eng::Ref<Unit>>* units = gridCell.GetUnitList();
  // Emptied before the list is tested, so a Unit cell without a list is saved with no units.
  entry.unitIds.clear();
  if (!units) {
    eng::Log::Debug("unit check!");
    return;
  }
  const GridSettings* settings = LevelCreateManager::GetGridSettings();
  for (const eng::Ref<Unit>& unit : *units) {
    if (!unit) continue;
    // The id travels in the vector's y, with x and z at 0: id 2 is saved as (0, 2, 0). Without
    // grid settings the id is 0.
    const int id = settings ? settings->FindIds(PrefabDataTypes::Unit, unit->GetUnitSo()) : 0;
    entry.unitIds.emplace_back(0.f, static_cast<float>(id), 0.f);
  }
}

std::vector<InitialGridBoard> BoardData::GetInitialGridBoard() const {
  std::vector<InitialGridBoard> boards;
  boards.reserve(initialGridBoardData.size());
  for (const InitialGridBoardData& entry : initialGridBoardData) {
    InitialGridBoard board;
    board.units.reserve(entry.unitIds.size());
    board.cells.reserve(entry.cellIds.size());
    board.initialGridBoardData = entry;
    boards.push_back(std::move(board));
  }
  return boards;
}

void BoardData::ClearBoardData() {
  initialGridBoardData.clear();
  initialGridPos.clear();
  levelMissions.clear();
  lastRowId = 0;
}

}  // namespace mk
