/*
 * Turns a board's goal records into a running check for the win. SetLevelMission indexes the
 * records by kind and subscribes to their updates; a matching item event gives the record 1
 * through MonetizationManager, and the resulting update leads to CheckMissionsDone. The maps point
 * into the caller's list, so that list must stay in place until DropMissions or the next
 * SetLevelMission lets go of it.
 */
#include "game/economy/LevelMissionController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "game/economy/LevelTimer.h"
#include "game/economy/MissionEventListener.h"
#include "game/economy/MonetizationManager.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/GoalTargetUi.h"
#include "game/ui/LevelProgressUi.h"

namespace mk {

void LevelMissionController::OnEnable() {
  // One handler serves all three events; the type passed along tells them apart when it is
  // compared with the goal's.
  auto count = [this](const PrefabData* item, MissionType type, eng::GameObject* itemObj) {
    MissionCollectEventRaised(item, type, itemObj);
  };
  _collected = MissionEventListener::ItemCollected.Subscribe(count);
  _sold = MissionEventListener::ItemSell.Subscribe(count);
  _used = MissionEventListener::ItemUse.Subscribe(count);
  // Raised right after a finished level's board (goals included) may have been emptied.
  _completed = LevelDataManager::CompleteScreenRequested.Subscribe([this](const auto&) { DropMissions(); });
  _failed = LevelDataManager::FailScreenRequested.Subscribe([this] { DropMissions(); });
}

void LevelMissionController::OnDisable() {
  _collected.Reset();
  _sold.Reset();
  _used.Reset();
  _completed.Reset();
  _failed.Reset();
}

// Pieces still flying for these goals then credit nothing on arrival, instead of writing into a
// record that may be gone. Only addresses are handed over, and this must come before the map is
// cleared.
void LevelMissionController::DropMissions() {
  if (MonetizationManager::HasInstance())
    for (const auto& [kind, mission] : _levelMissions)
      MonetizationManager::Instance()->ForgetRecord(&mission->data);
  _missionUpdated.clear();
  _levelMissions.clear();
}

void LevelMissionController::SetLevelMission(std::vector<MissionData>& newLevelMissions) {
  if (newLevelMissions.empty()) return;
  _levelMissions.clear();
  _missionUpdated.clear();
  _missionAmountSum = 0;
  const GridSettings* design = LevelCreateManager::GetGridSettings();
  for (MissionData& mission : newLevelMissions) {
    const PrefabData* kind = mission.data.prefabData;
    if (_levelMissions.contains(kind)) continue;
    _levelMissions.emplace(kind, &mission);
    // Written into the record itself, so the resolved amount is saved with the board.
    if (mission.missionAmount == 0 && design)
      mission.missionAmount = design->GetBoardSpecificPrefabCount(kind);
    // Counts kept goals only: amounts of 5 and 8 plus a second goal of the first kind add up to
    // 13.
    _missionAmountSum += mission.missionAmount;
    _missionUpdated[kind] = mission.data.SubscribeDataUpdated([this] { CheckMissionsDone(); });
  }

  // A board saved after its last goal was met but before the level ended
  // (the app closed during the win) would never hear another update.
  const bool allMet = std::all_of(_levelMissions.begin(), _levelMissions.end(), [](const auto& entry) {
    return entry.second->data.value >= entry.second->missionAmount;
  });
  // Left to a routine because winning here would end the level before the progress bar, intro and
  // timer are set.
  if (allMet) StartRoutine(CompleteMetGoalsIe());

  if (LevelProgressUi* progress = LevelProgressUi::Instance())
    progress->SetProgressBarSettings(newLevelMissions);
  GoalTargetUi* intro = GoalTargetUi::Instance();
  if (intro) intro->SetTargets(newLevelMissions);

  const LevelSettings settings = LevelCreateManager::GetLevelSettings();
  if (!settings.isHaveTimer) return;
  if (!LevelTimer::HasInstance()) {
    eng::Log::Warning(
        "LevelMissionController: a timed level but no LevelTimer in the scene; it plays untimed");
    return;
  }
  // A sum of 20 with 10 extra seconds gives 3.25 * 20 + 10 = 75 s, shown as "01:15"; a sum of 10
  // with none gives 32.5 s, raised to the 45 s minimum.
  const std::string total =
      LevelTimer::Instance()->CalculateTime(_missionAmountSum, settings.extraPlayTimeSecond);
  if (intro) intro->ShowTimeTarget(total);
}

void LevelMissionController::MissionCollectEventRaised(const PrefabData* item, MissionType missionType,
                                                       eng::GameObject* itemObj) {
  // The action must match as well as the kind: selling an item does not advance a goal to collect
  // it.
  const auto found = _levelMissions.find(item);
  if (found == _levelMissions.end() || found->second->missionType != missionType) return;
  MonetizationManager::Instance()->GiveReward(found->second->data, 1, itemObj);
}

eng::Routine LevelMissionController::CompleteMetGoalsIe() {
  co_await eng::NextFrame();  // after the level has started
  CheckMissionsDone();
}

void LevelMissionController::CheckMissionsDone() {
  if (_levelMissions.empty()) return;  // no goals: goals never win the level
  std::size_t done = 0;
  for (const auto& [kind, mission] : _levelMissions) {
    if (mission->data.value < mission->missionAmount) continue;
    ++done;
    // Erases from the other map, so the loop stays valid. The goal remains in _levelMissions and
    // is counted as done again on later passes.
    _missionUpdated.erase(kind);
  }
  if (done < _levelMissions.size()) return;
  // Called after the loop because ending the level may run DropMissions, which clears the map
  // walked above. With all the subscriptions erased, later record updates do not lead here again.
  LevelManager::Instance()->LevelComplete();
  eng::Log::Info("All Missions Done!");
}

}  // namespace mk
