// Holds the level's goals, one per item kind, taken from the board data when
// the level is built.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/MissionData.h"

namespace mk {

class PrefabData;

class LevelMissionController : public eng::Component {
 public:
  // Keeps the first goal of each kind; an amount of 0 becomes the designed board's count of the kind.
  void SetLevelMission(std::vector<MissionData>& newLevelMissions);

  // The goals by kind; they point into the list given to SetLevelMission.
  const std::map<const PrefabData*, MissionData*>& GetLevelMissions() const { return _levelMissions; }
  // The kept goals' amounts added up.
  int GetMissionAmountSum() const { return _missionAmountSum; }

 private:
  std::map<const PrefabData*, MissionData*> _levelMissions;
  int _missionAmountSum = 0;
};

}  // namespace mk
