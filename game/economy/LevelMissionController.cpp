#include "game/economy/LevelMissionController.h"

#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"

namespace mk {

void LevelMissionController::SetLevelMission(std::vector<MissionData>& newLevelMissions) {
  if (newLevelMissions.empty()) return;
  _levelMissions.clear();
  _missionAmountSum = 0;
  const GridSettings* design = LevelCreateManager::GetGridSettings();
  for (MissionData& mission : newLevelMissions) {
    const PrefabData* kind = mission.data.prefabData;
    if (_levelMissions.contains(kind)) continue;
    _levelMissions.emplace(kind, &mission);
    // Written into the record itself, so the resolved amount is saved with the board.
    if (mission.missionAmount == 0 && design)
      mission.missionAmount = design->GetBoardSpecificPrefabCount(kind);
    _missionAmountSum += mission.missionAmount;
  }
}

}  // namespace mk
