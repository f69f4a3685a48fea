/*
 * Runs the goal intro as a timed chain: SetTargets fills and opens the card, HideCanvasIe waits,
 * HideCanvas slides it out and HideDone hands over to the progress bar and the level timer. Rows
 * made by AddRow go into goalTargets, which DropRows destroys and empties both at the end and when
 * new goals arrive. Call ShowTimeTarget after SetTargets, because SetTargets would drop a time row
 * added before it.
 */
#include "game/ui/GoalTargetUi.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/LevelTimer.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/UIHelper.h"

namespace mk {

void GoalTargetUi::Awake() {
  if (eng::Image* background = uiElements.background.Get()) background->Color.a = 0.f;
  if (eng::RectTransform* panel = uiElements.panel.Get()) {
    eng::Vec3 at = panel->GetTransform().LocalPosition();
    // The panel keeps its own x and z; the later slides change y alone, between 750 and 0.
    at.y = kPanelHiddenY;
    panel->GetTransform().SetLocalPosition(at);
  }
}

GoalTarget* GoalTargetUi::AddRow(const GoalTargetMaker& maker) {
  if (!maker) {
    eng::Log::Error(
        "GoalTargetUi: no row template set; give the intro its targetPrefab and timeTargetPrefab");
    return nullptr;
  }
  GoalTarget* row = maker(uiElements.targetParent.Get());
  // Recorded so that DropRows can destroy it later; a maker that returns null adds nothing to the
  // list.
  if (row) uiElements.goalTargets.emplace_back(row);
  return row;
}

void GoalTargetUi::SetTargets(std::vector<MissionData>& missions) {
  // A new list replaces an intro still showing: its rows go and its timer starts over.
  StopRoutine(_hiding);
  DropRows();
  for (const eng::Ref<eng::GameObject>& editorRow : uiElements.editorGoalTargets)
    if (eng::GameObject* row = editorRow.Get()) row->SetActive(false);
  for (const MissionData& mission : missions) {
    GoalTarget* row = AddRow(uiElements.targetPrefab);
    // The goals share one maker, so stopping here logs an unset template once instead of once per
    // goal.
    if (!row) break;
    row->SetData(mission.data.prefabData, "x" + std::to_string(mission.missionAmount));
  }
  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(uiElements.targetParent.Get());

  CanvasControl(true);
  if (eng::Image* background = uiElements.background.Get()) {
    eng::Tween::Kill(background);
    eng::UiTween::Fade(*background, kBackgroundAlpha, kFadeSeconds);
  }
  if (eng::RectTransform* panel = uiElements.panel.Get()) {
    eng::Tween::Kill(panel->GetTransform());
    eng::Tween::LocalMoveY(panel->GetTransform(), 0.f, kSlideInSeconds).SetEase(eng::Ease::OutBack);
  }
  // The 2.25 s include the 0.75 s slide in, so the card rests for about 1.5 s before it leaves.
  _hiding = StartRoutine(HideCanvasIe());
}

void GoalTargetUi::ShowTimeTarget(const std::string& time) {
  if (GoalTarget* row = AddRow(uiElements.timeTargetPrefab)) row->SetData(nullptr, time);
  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(uiElements.targetParent.Get());
}

eng::Routine GoalTargetUi::HideCanvasIe() {
  co_await eng::Wait(kStaySeconds);
  HideCanvas();
}

void GoalTargetUi::HideCanvas() {
  if (eng::Image* background = uiElements.background.Get()) {
    eng::Tween::Kill(background);
    eng::UiTween::Fade(*background, 0.f, kFadeSeconds);
  }
  eng::RectTransform* panel = uiElements.panel.Get();
  // With no panel there is no slide whose end could call HideDone, so the hand-over happens at
  // once.
  if (!panel) {
    HideDone();
    return;
  }
  eng::Tween::Kill(panel->GetTransform());
  // The slide's callback runs 0.5 s later, when this screen may be gone; the handle lets it check
  // first.
  eng::Ref<GoalTargetUi> self(this);
  eng::Tween::LocalMoveY(panel->GetTransform(), kPanelHiddenY, kSlideOutSeconds)
      .SetEase(eng::Ease::InBack)
      .OnComplete([self] {
        if (GoalTargetUi* me = self.Get()) me->HideDone();
      });
}

void GoalTargetUi::HideDone() {
  CanvasControl(false);
  if (MoveableUi* progress = uiElements.progressUi.Get()) progress->CanvasControl(true);
  if (LevelTimer::HasInstance()) LevelTimer::Instance()->ActivateTimer();
  DropRows();
}

void GoalTargetUi::DropRows() {
  for (const eng::Ref<GoalTarget>& row : uiElements.goalTargets)
    if (row) eng::Destroy(&row->GetGameObject());
  uiElements.goalTargets.clear();
}

}  // namespace mk
