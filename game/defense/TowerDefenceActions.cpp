/*
 * The scripted steps around a tower-defence level: start, win, loss and the check for a full
 * board. The first three run as routines that do their work between short waits and finish with
 * ActionEnd, so whatever follows them waits for that call. Health is refilled at the start only if
 * it is empty, but in full after a loss, and each refill is saved at once.
 */
#include "game/defense/TowerDefenceActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/defense/WaveManager.h"
#include "game/defense/WaveScreens.h"
#include "game/economy/LevelTimer.h"
#include "game/grid/GridObjectsManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/supply/PlacementSlotController.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/UIEvents.h"

namespace mk {

void RefillWhenEmpty(BaseData& health) {
  // Health left over from earlier is kept: a value of 3 of 20 stays 3, while 0 becomes 20.
  if (MathFormulas::GetIntFromString(health.parameters.Value) != 0) return;
  const int total = MathFormulas::GetIntFromString(health.parameters.TotalValue);
  // A total of zero would leave the health empty again, so it falls back to 1.
  health.CleanAndUpdate(total != 0 ? std::to_string(total) : "1");
  health.SaveData();
}

void RefillToTotal(BaseData& health) {
  health.CleanAndUpdate(health.parameters.TotalValue);
  health.SaveData();
}

void TowerDefenceLevelStartAction::ActionPlay() {
  const int levelId = LevelDataManager::Instance()->GetLevelId();
  eng::Log::Info("L: " + std::to_string(levelId));
  LevelEvents::OnLevelStart(levelId);
  StartRoutine(ActionIe());
}

eng::Routine TowerDefenceLevelStartAction::ActionIe() {
  if (healthData) RefillWhenEmpty(*healthData);
  const int levelId = LevelDataManager::Instance()->GetLevelId();
  // A level id outside the list gives no pack. The error is logged and the start goes on, handing
  // the wave manager a null pack.
  const WavePackSO* pack = levelId >= 0 && levelId < static_cast<int>(wavePacks.size())
                               ? wavePacks[static_cast<std::size_t>(levelId)]
                               : nullptr;
  if (!pack)
    eng::Log::Error("Tower defence: level " + std::to_string(levelId) + " has no wave pack; give it one");
  // The pack goes in before the placement count is set and before the placement screen can show.
  WaveManager::Instance()->SetWavePack(pack);
  WaveManager::Instance()->SetPlacementCount();
  co_await eng::Wait(1.f);
  if (WaveStartUI* placement = WaveStartUI::Instance()) placement->Show();
  ActionEnd();
}

void TowerDefenceLevelComplete::ActionPlay() { StartRoutine(ActionIe()); }

eng::Routine TowerDefenceLevelComplete::ActionIe() {
  // Raised before the first wait, so path followers stand still while the win plays out.
  UIEvents::OnOnPopupActive(true);
  if (LevelTimer::HasInstance()) LevelTimer::Instance()->StopTimer();
  co_await eng::Wait(0.1f);
  if (ConfettiEffectInScene::HasInstance()) ConfettiEffectInScene::Instance()->PlayConfettiEffect();
  co_await eng::Wait(1.f);
  LevelDataManager::Instance()->LevelDone();
  ActionEnd();
}

void TowerDefenseLevelFailAction::ActionPlay() {
  // A second call drops the run in progress, so the level is failed and reset by one routine only.
  StopRoutine(_running);
  _running = StartRoutine(ActionIe());
}

eng::Routine TowerDefenseLevelFailAction::ActionIe() {
  eng::Time::SetTimeScale(1.f);
  UIEvents::OnOnPopupActive(true);
  PlacementSlotController::Instance()->CloseAllPlacements();
  co_await eng::Wait(1.f);
  LevelDataManager::Instance()->LevelFail();
  // Saved at once, so a retry after closing the app on the fail screen starts over too.
  if (waveData) {
    waveData->CleanAndUpdate("0");
    waveData->SaveData();
  }
  if (healthData) RefillToTotal(*healthData);
  ActionEnd();
}

void TowerDefenseOutOfMove::OnEnable() {
  _cellsUpdated = GridObjectsManager::GridCellsUpdated.Subscribe([this](GridState oldState, GridState) {
    // Only a cell that stops being empty can fill the board, so other changes need no check.
    if (oldState != GridState::Empty) return;
    // Each new change restarts the delay, so several in quick succession lead to one check after
    // the last.
    StopRoutine(_check);
    _check = StartRoutine(CheckIe());
  });
}

eng::Routine TowerDefenseOutOfMove::CheckIe() {
  co_await eng::Wait(kCheckDelay);
  // Looked up after the delay, so a cell freed in the meantime prevents the reset.
  if (GridObjectsManager::GetCellObjects(GridState::Empty).empty())
    PlacementSlotController::Instance()->ResetPlaceAmount();
}

}  // namespace mk
