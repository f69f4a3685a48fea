// Temporary: the board code the level builder calls into, written plainly
// after its headers, until the board's own sources are in. Delete this file then.
#include "engine/core/Log.h"
#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"

namespace mk {

// Appends without clearing, so it is meant for an empty board; a second call would double the
// entries. Both lists grow together, which keeps initialGridPos[i] the position of
// initialGridBoardData[i].
void BoardData::SetBoardData(LevelSO& levelSO) {
  BoardData& board = levelSO.GetBoardData();
  for (const InitialGridBoard& design : levelSO.gridSettings.initialGridBoards) {
    InitialGridBoardData entry;
    entry.x = design.x;
    entry.z = design.z;
    entry.gridStateId = static_cast<std::int32_t>(design.gridState);
    // Ids are copied from the design's id record, not worked out from its cells and units
    // pointers. A design with pointers but no ids gives empty id lists.
    entry.cellShelterId = design.initialGridBoardData.cellShelterId;
    entry.unitIds = design.initialGridBoardData.unitIds;
    entry.cellIds = design.initialGridBoardData.cellIds;
    board.initialGridBoardData.push_back(entry);
    board.initialGridPos.emplace_back(static_cast<float>(design.x), static_cast<float>(design.z));
  }
}

void BoardData::SetMissionData(LevelSO& levelSO) {
  for (const MissionData& goal : levelSO.levelCompleteMission) levelSO.GetBoardData().AddMissionData(goal);
}

// Copies the listed fields only and forces saveInPrefabData to false whatever the design says. The
// returned reference points into levelMissions, so a later addition may invalidate it.
MissionData& BoardData::AddMissionData(const MissionData& newMissionData) {
  MissionData& added = levelMissions.emplace_back();
  added.missionType = newMissionData.missionType;
  added.missionAmount = newMissionData.missionAmount;
  added.data.show = newMissionData.data.show;
  added.data.prefabData = newMissionData.data.prefabData;
  added.data.value = newMissionData.data.value;
  added.data.saveInPrefabData = false;
  return added;
}

// Fills just the id record of each board. State, position and prefab pointers stay at their
// defaults until LoadData resolves them.
std::vector<InitialGridBoard> BoardData::GetInitialGridBoard() const {
  std::vector<InitialGridBoard> out;
  for (const InitialGridBoardData& entry : initialGridBoardData)
    out.emplace_back().initialGridBoardData = entry;
  return out;
}

// Units come from the grid settings' own pack, the other types from the editor's packs. Without an
// editor, or for a type not listed here, the result is null.
const PrefabData* GridSettings::GetPrefabData(int id, PrefabDataTypes tabName) const {
  const PrefabDataPackSO* pack = nullptr;
  if (tabName == PrefabDataTypes::Cell && editorDataSO) pack = editorDataSO->cellStatePack;
  if (tabName == PrefabDataTypes::Unit) pack = unitPack;
  if (tabName == PrefabDataTypes::Boaster && editorDataSO) pack = editorDataSO->boasterPack;
  if (tabName == PrefabDataTypes::Shelter && editorDataSO) pack = editorDataSO->cellShelters;
  return pack ? pack->At(id) : nullptr;
}

// Turns id records back into state, position and prefab pointers. The lists are cleared first, so
// loading the same boards twice does not double them.
void GridSettings::LoadData(std::vector<InitialGridBoard>& data) const {
  for (InitialGridBoard& board : data) {
    const InitialGridBoardData& ids = board.initialGridBoardData;
    board.gridState = static_cast<GridState>(ids.gridStateId);
    board.x = ids.x;
    board.z = ids.z;
    board.cellShelter = GetPrefabData(ids.cellShelterId, PrefabDataTypes::Shelter);
    board.cells.clear();
    for (eng::Vec3 v : ids.cellIds)
      board.cells.push_back(GetPrefabData(static_cast<int>(v.y), PrefabDataTypes::Cell));
    board.units.clear();
    // For a unit, y is the id and x picks the pack: {0, 1, 0} is id 1 in the unit pack, {1, 0, 0}
    // is id 0 in the booster pack. For cells only y is read.
    for (eng::Vec3 v : ids.unitIds)
      board.units.push_back(GetPrefabData(static_cast<int>(v.y), static_cast<int>(v.x) == 1
                                                                     ? PrefabDataTypes::Boaster
                                                                     : PrefabDataTypes::Unit));
  }
}

std::vector<const PrefabData*> GridSettings::GetBoardUnits(
    const std::vector<const PrefabData*>& removeSomeData) const {
  // Collects the first unit of each board once, in order of appearance and whatever the board's
  // state. Fronts chick, hen, bomb, chick give chick, hen, bomb; removing bomb leaves chick, hen.
  std::vector<const PrefabData*> out;
  for (const InitialGridBoard& board : initialGridBoards)
    if (!board.units.empty() && std::find(out.begin(), out.end(), board.units.front()) == out.end())
      out.push_back(board.units.front());
  for (const PrefabData* removed : removeSomeData) std::erase(out, removed);
  return out;
}

int GridSettings::GetBoardSpecificPrefabCount(const PrefabData* prefabData) const {
  int count = 0;
  for (const InitialGridBoard& board : initialGridBoards) {
    // A match on the first unit counts the whole stack, and then the board's cells are not looked
    // at. Two hens on a Unit board add 2; on an Empty board they add 0.
    if (!board.units.empty() && board.units.front() == prefabData) {
      if (board.gridState == GridState::Cell || board.gridState == GridState::Unit)
        count += static_cast<int>(board.units.size());
    } else if (board.gridState == GridState::Cell) {
      count += static_cast<int>(std::count(board.cells.begin(), board.cells.end(), prefabData));
    }
  }
  return count;
}

void GridManager::CreateGrid(GridSettings& newGridSettings) {
  // The old grid goes before the new settings are taken. Only the address of the settings is kept,
  // so they must outlive their use by the manager.
  RemoveGridSystem();
  _gridSettings = &newGridSettings;
}

void GridManager::CreateGridObjects(std::vector<InitialGridBoard>& initialGridBoard) {
  eng::Log::Debug("cells built: " + std::to_string(initialGridBoard.size()));
}

void GridManager::RemoveGridSystem() { _gridSystem.reset(); }

void GridCheckBottomRow::SetRowCount(BoardData* newBoardData) { _boardData = newBoardData; }

}  // namespace mk
