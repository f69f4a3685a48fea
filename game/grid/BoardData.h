// The board saved with a level: every cell's state and content by id, the
// goals with their progress, and how many bottom rows have been cleared.
// Its JSON object is the level's save file, keys in field order:
//   {"lastRowId":0,"initialGridPos":[{"x":0.0,"y":0.0}],"initialGridBoardData":[{"gridStateId":1,
//    "x":0,"z":0,"cellShelterId":0,"unitIds":[{"x":0.0,"y":2.0,"z":0.0}],"cellIds":[]}],
//    "levelMissions":[{"data":{"saveInPrefabData":false,"show":true,"prefabData":"Crate","value":0},
//    "missionType":0,"missionAmount":5}]}
// A goal's item is written by its catalogue name so it reads back in a later run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "game/economy/MissionData.h"
#include "game/grid/InitialGridBoard.h"

namespace mk {

class AssetDatabase;
class GridCell;
class LevelSO;

class BoardData {
 public:
  std::int32_t lastRowId = 0;
  std::vector<eng::Vec2> initialGridPos;
  std::vector<InitialGridBoardData> initialGridBoardData;
  std::vector<MissionData> levelMissions;

  // Appends one entry per designed board of the level, in order.
  static void SetBoardData(LevelSO& levelSO);
  // Appends the level's designed goals (AddMissionData each).
  static void SetMissionData(LevelSO& levelSO);
  // A copy of the goal with saveInPrefabData false, appended; returns it.
  MissionData& AddMissionData(const MissionData& newMissionData);
  // Saves the cell into the board data of the level built last, when its position is there.
  static void SaveBoardData(const GridCell* gridCell);
  // Writes the cell's state (and, for Unit, its units' ids) into the entry at `gridPos`.
  void UpdateBoardData(eng::Vec2 gridPos, const GridCell& gridCell);
  // One cell description per entry, with empty lists and the entry as its id form.
  std::vector<InitialGridBoard> GetInitialGridBoard() const;
  // Empties every list and sets lastRowId to 0.
  void ClearBoardData();

  // The save file's object, and back; goal items are looked up by name in `catalogue`.
  eng::Json ToJson() const;
  static BoardData FromJson(const eng::Json& json, const AssetDatabase* catalogue);
  // Why `json` is no board of a design of `designCells` cells, if it is not.
  static eng::Result<void> Check(const eng::Json& json, const AssetDatabase* catalogue,
                                 std::size_t designCells);
  // Far more units than any stack reaches in play; a file with thousands on one cell took half a minute to
  // start.
  static constexpr std::size_t kMaxUnitsPerCell = 64;
  static constexpr std::size_t kMaxBlocksPerCell = 64;
};

}  // namespace mk
