/*
 * Shows the level's goals on the progress card and lets go of them when the level ends.
 * SetProgressBarSettings clears the old bars, picks a layout and hands each goal to a
 * MissionProgressWriter, which keeps a pointer to it. The vector passed in must therefore stay
 * alive and unmoved until the complete or fail request makes ForgetMissions cut those links.
 */
#include "game/ui/LevelProgressUi.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelDataManager.h"

namespace mk {

void LevelProgressUi::Awake() { HideBars(); }

void LevelProgressUi::HideBars() {
  if (eng::GameObject* more = uiElements.moreMissionParent.Get()) more->SetActive(false);
  for (const eng::Ref<MissionProgressWriter>& bar : uiElements.progressBar)
    if (bar) bar->GetGameObject().SetActive(false);
}

void LevelProgressUi::OnEnable() {
  _completed = LevelDataManager::CompleteScreenRequested.Subscribe([this](const auto&) { ForgetMissions(); });
  _failed = LevelDataManager::FailScreenRequested.Subscribe([this] { ForgetMissions(); });
}

void LevelProgressUi::OnDisable() {
  _completed.Reset();
  _failed.Reset();
}

// The bars stay visible with their last count; only their pointers and subscriptions to the goals
// go.
void LevelProgressUi::ForgetMissions() {
  for (const eng::Ref<MissionProgressWriter>& bar : uiElements.progressBar)
    if (bar) bar->ClearMissionData();
}

void LevelProgressUi::ShowBar(std::size_t index, MissionData& mission) {
  if (index >= uiElements.progressBar.size() || !uiElements.progressBar[index]) {
    eng::Log::Error("LevelProgressUi: no progress bar " + std::to_string(index) +
                    "; give the screen one more entry than a level has goals");
    return;
  }
  MissionProgressWriter* bar = uiElements.progressBar[index].Get();
  bar->GetGameObject().SetActive(true);
  bar->SetMissionData(mission);
}

void LevelProgressUi::SetProgressBarSettings(std::vector<MissionData>& missionData) {
  // The goals given replace any shown before: no bar keeps an earlier level's layout or record.
  ForgetMissions();
  HideBars();
  // A single goal takes entry 0. Three goals take entries 1, 2 and 3, so the list then needs four
  // entries. An empty vector shows the row with no bar in it.
  if (missionData.size() == 1) {
    ShowBar(0, missionData.front());
    return;
  }
  if (eng::GameObject* more = uiElements.moreMissionParent.Get()) more->SetActive(true);
  for (std::size_t i = 0; i < missionData.size(); ++i) ShowBar(i + 1, missionData[i]);
}

void LevelProgressUi::ShowLevelProgress() { StartRoutine(ShowLevelProgressIe()); }

eng::Routine LevelProgressUi::ShowLevelProgressIe() {
  eng::RectTransform* progress = uiElements.progress.Get();
  if (!progress) co_return;
  eng::Tween::Scale(progress->GetTransform(), uiElements.progressScale * 1.25f, 0.5f);
  // The wait starts together with the 0.5 s growth, so the card stays at 1.25 times its size for
  // about one second.
  co_await eng::Wait(1.5f);
  // The card may have been destroyed during the wait, so the reference is read again before use.
  if (!(progress = uiElements.progress.Get())) co_return;
  eng::Tween::Scale(progress->GetTransform(), uiElements.progressScale, 0.5f);
  eng::UiTween::AnchorPos(*progress, uiElements.showPosition, 0.5f).SetEase(eng::Ease::OutBack);
}

}  // namespace mk
