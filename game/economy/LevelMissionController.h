// Holds the level's goals, one per item kind, taken from the board data when
// the level is built; counts them from the item-event hub while enabled and
// completes the level when every goal is met. Also hands the goals to the
// progress bar and the intro, and sets the countdown of a timed level.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/economy/MissionData.h"

namespace mk {

class PrefabData;

class LevelMissionController : public eng::Component {
 public:
  // Keeps the first goal of each kind; an amount of 0 becomes the designed board's count of the kind.
  // Nothing at all for an empty list (no intro, no timer).
  void SetLevelMission(std::vector<MissionData>& newLevelMissions);
  // Completes the level once every kept goal is met; met goals stop listening.
  void CheckMissionsDone();

  // The goals by kind; they point into the list given to SetLevelMission.
  const std::map<const PrefabData*, MissionData*>& GetLevelMissions() const { return _levelMissions; }
  // The kept goals' amounts added up.
  int GetMissionAmountSum() const { return _missionAmountSum; }

  // Listens to the item events, and forgets the goals when the level ends.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The level's end may empty the board record the goals live in.
  void DropMissions();
  eng::Routine CompleteMetGoalsIe();
  void MissionCollectEventRaised(const PrefabData* item, MissionType missionType, eng::GameObject* itemObj);

  std::map<const PrefabData*, MissionData*> _levelMissions;
  std::map<const PrefabData*, eng::Subscription> _missionUpdated;
  int _missionAmountSum = 0;
  eng::Subscription _collected, _sold, _used, _completed, _failed;
};

}  // namespace mk
