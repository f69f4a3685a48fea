/*
 * Drives the lesson as a chain of timed routines. ActionPlay starts step 0, and each placement
 * event then calls NextState, which remembers the step being left and starts the routine for the
 * next. Step 3 stops listening to placements and moves on to step 4 by itself; step 4 starts the
 * wave and finally ends the action. The routines share currentState and _oldState, and pause and
 * resume play through the popup event.
 */
#include "game/tutorial/TowerDefenceTutorialLevelStartAction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/data/BaseData.h"
#include "game/defense/WaveManager.h"
#include "game/defense/WaveScreens.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/input/DragAndDropManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/supply/PlacementSlotController.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/IngameUi.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/UIEvents.h"

namespace mk {
namespace {

void Fade(const eng::Ref<eng::CanvasGroup>& group, float alpha, float seconds,
          std::function<void()> done = {}) {
  // With no group the call does nothing, and done is not called either.
  if (!group) return;
  auto tween = eng::UiTween::Fade(*group, alpha, seconds);
  if (done) tween.OnComplete(std::move(done));
}

void SetAlpha(const eng::Ref<eng::CanvasGroup>& group, float alpha) {
  if (group) group->Alpha = alpha;
}

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

eng::GameObject* GroupObject(const eng::Ref<eng::CanvasGroup>& group) {
  return group ? &group->GetGameObject() : nullptr;
}

}  // namespace

void TowerDefenceTutorialLevelStartAction::Awake() {
  if ((_inGame = eng::FindObjectOfType<IngameUi>()) && _inGame->canvasGroup)
    _inGame->canvasGroup->Alpha = 0.f;
  for (const State& s : states) SetShown(s.stateParent, false);
}

void TowerDefenceTutorialLevelStartAction::OnEnable() {
  // The handlers here and in Start capture this directly, so OnDisable has to drop both
  // subscriptions.
  _touching = DragAndDropManager::OnTouching.Subscribe([this](bool stat) { OnTouching(stat); });
}

void TowerDefenceTutorialLevelStartAction::OnDisable() {
  _touching.Reset();
  _placements.Reset();
}

void TowerDefenceTutorialLevelStartAction::Start() {
  _placements =
      PlacementSlotController::PlacementRefreshedEvent.Subscribe([this](PlacementCreator*) { NextState(); });
}

void TowerDefenceTutorialLevelStartAction::ActionPlay() {
  // Level start is announced before the first step runs.
  LevelEvents::OnLevelStart(LevelDataManager::Instance()->GetLevelId());
  StartRoutine(StateZeroActionIe());
}

void TowerDefenceTutorialLevelStartAction::OnTouching(bool stat) {
  // Once step 4 has begun, touches no longer change a prompt. The range test guards the array
  // index below.
  if (_tutorialEnd || currentState < 0 || currentState >= kStateCount) return;
  // The prompt shows while the finger is up.
  SetShown(states[static_cast<std::size_t>(currentState)].touchingParent, !stat);
}

void TowerDefenceTutorialLevelStartAction::NextState() {
  if (_tutorialEnd) return;
  // Copied before the increment, so the routine can fade out the overlay being left: from step 0,
  // _oldState holds states[0] and currentState becomes 1. The clamp keeps the index within 0 to 4.
  _oldState = states[static_cast<std::size_t>(std::clamp(currentState, 0, kStateCount - 1))];
  ++currentState;
  eng::Log::Info("Next State");
  switch (currentState) {
    case 1:
    case 2:
      StartRoutine(ReshapeStepIe(currentState));
      break;
    case 3:
      StartRoutine(StateTreeActionIe());
      break;
    case 4:
      StartRoutine(StateFourActionIe());
      break;
    default:
      break;
  }
}

void TowerDefenceTutorialLevelStartAction::Pause(bool paused) { UIEvents::OnOnPopupActive(paused); }

void TowerDefenceTutorialLevelStartAction::Pop(eng::GameObject* element) {
  // GroupObject gives null for a missing group, so a step without that element skips both the
  // punch and its feedback.
  if (!element) return;
  eng::Tween::PunchScale(element->GetTransform(), eng::Vec3{0.25f}, 0.25f, 10, 1.f);
  FeedbackController::Instance()->Play(FeedbackNames::Tooltip);
}

void TowerDefenceTutorialLevelStartAction::SetCell(GridPosition at, GridState state) {
  // A position with no cell is ignored.
  if (GridCell* cell = GridManager::Instance()->GetGridCellAtGridPosition(at)) cell->SetGridState(state);
}

eng::Routine TowerDefenceTutorialLevelStartAction::StateZeroActionIe() {
  if (waveHealthData) {
    // One enemy at the barn ends the lesson.
    waveHealthData->CleanAndUpdate("1");
    waveHealthData->SetTotalValue("1");
  }
  Pause(true);
  WaveManager* waves = WaveManager::Instance();
  // Without a pack of its own, the lesson leaves the wave manager's pack as it is.
  if (wavePack) waves->SetWavePack(wavePack);
  waves->SetPlacementCount();
  PlacementSlotController::Instance()->StartAllOpenPlacements();
  currentState = 0;
  const State& s = states[0];
  // The prompt stays hidden until the text has popped: it shows after 0.15 + 0.1 + 0.6 = 0.85 s,
  // and play resumes 0.1 s later.
  SetShown(s.touchingParent, false);
  SetAlpha(s.uiFade, 0.f);
  SetAlpha(s.uiContent, 0.f);
  SetShown(s.stateParent, true);
  Fade(s.uiFade, 1.f, 0.25f);
  co_await eng::Wait(0.15f);
  Fade(s.uiContent, 1.f, 0.25f);
  co_await eng::Wait(0.1f);
  Pop(GroupObject(s.uiContent));
  co_await eng::Wait(0.6f);
  SetShown(s.touchingParent, true);
  co_await eng::Wait(0.1f);
  Pause(false);
}

// Steps 3 and 4: the overlay from nothing, backdrop, text, then the element that pops in.
eng::Routine TowerDefenceTutorialLevelStartAction::RevealIe(State s, float textAfter) {
  // Each group is made transparent before its parent is shown, or the overlay would flash at full
  // strength. The state is passed by value, so the routine keeps its own references across the
  // waits.
  SetAlpha(s.uiFade, 0.f);
  SetAlpha(s.uiContent, 0.f);
  SetAlpha(s.punchContent, 0.f);
  SetShown(s.stateParent, true);
  Fade(s.uiFade, 1.f, 1.25f);
  // The backdrop is still fading when the rest comes in: with textAfter 0.75 the text starts at
  // 0.75 s, the element at 0.9 s and its pop at 0.95 s, while the backdrop finishes at 1.25 s.
  co_await eng::Wait(textAfter);
  Fade(s.uiContent, 1.f, 0.25f);
  co_await eng::Wait(0.15f);
  Fade(s.punchContent, 1.f, 0.25f);
  co_await eng::Wait(0.05f);
  Pop(GroupObject(s.punchContent));
}

// Steps 1 and 2: the field changes shape under a paused game, then the step's text and the slots come back.
eng::Routine TowerDefenceTutorialLevelStartAction::ReshapeStepIe(int step) {
  // Slots close before the wait, and reopen once the board has its new shape and the new text is
  // up.
  PlacementSlotController::Instance()->CloseAllPlacements();
  Pause(true);
  co_await eng::Wait(0.85f);
  if (step == 1) {
    // Step 1 opens one cell and closes two; step 2 closes one more. Step 3 later empties the
    // closed cells.
    SetCell({0, 2}, GridState::Empty);
    SetCell({-1, 1}, GridState::Close);
    SetCell({1, 1}, GridState::Close);
  } else {
    SetCell({-1, 3}, GridState::Close);
  }
  Fade(_oldState.uiContent, 0.f, 0.25f);
  // Longer than the 0.25 s fade, so the old text is gone before its overlay is switched off.
  co_await eng::Wait(0.4f);
  currentState = step;
  const State& s = states[static_cast<std::size_t>(step)];
  SetShown(s.touchingParent, false);
  // The old overlay goes and the new one comes with no wait between them, so there is no frame
  // without an overlay. Only the text is faded in.
  SetShown(_oldState.stateParent, false);
  SetAlpha(s.uiContent, 0.f);
  SetShown(s.stateParent, true);
  Fade(s.uiContent, 1.f, 0.25f);
  co_await eng::Wait(0.1f);
  Pop(GroupObject(s.uiContent));
  PlacementSlotController::Instance()->StartAllOpenPlacements();
  co_await eng::Wait(0.3f);
  SetShown(s.touchingParent, true);
  co_await eng::Wait(0.1f);
  Pause(false);
}

eng::Routine TowerDefenceTutorialLevelStartAction::StateTreeActionIe() {
  PlacementSlotController::Instance()->CloseAllPlacements();
  // From here a placement must not advance the lesson; the NextState call at the end of this
  // routine does it.
  _placements.Reset();
  Pause(true);
  for (const eng::Ref<CellShelter>& shelter : GridObjectsManager::GetCellObjects(GridState::Close))
    if (shelter && shelter->GetGridCell()) shelter->GetGridCell()->SetGridState(GridState::Empty);
  co_await eng::Wait(0.75f);
  const State old = _oldState;
  // The callback runs after the fade and holds its own copy of the parent, so later changes to
  // _oldState don't affect it.
  Fade(old.uiFade, 0.f, 0.25f, [parent = old.stateParent] { SetShown(parent, false); });
  co_await eng::Wait(1.f);
  currentState = 3;
  // Waits for the whole reveal, so step 4 can't begin over a half-shown overlay. Play stays paused
  // until step 4 resumes it.
  co_await eng::WaitFor(StartRoutine(RevealIe(states[3], 0.75f)));
  NextState();
}

eng::Routine TowerDefenceTutorialLevelStartAction::StateFourActionIe() {
  // Set first, so NextState and OnTouching return early from now on.
  _tutorialEnd = true;
  currentState = 4;
  Pause(false);
  WaveManager::Instance()->WaveStart();
  // Step 3's overlay stays up for the first 2 s of the wave.
  co_await eng::Wait(2.f);
  const State three = states[3];
  Fade(three.uiFade, 0.f, 0.25f, [parent = three.stateParent] { SetShown(parent, false); });
  co_await eng::Wait(0.5f);
  const State& s = states[4];
  co_await eng::WaitFor(StartRoutine(RevealIe(s, 1.f)));
  co_await eng::Wait(1.75f);
  Fade(s.uiFade, 0.f, 0.25f, [parent = s.stateParent] { SetShown(parent, false); });
  // Outlasts the 0.25 s fade, so the overlay is hidden before the wave alert shows.
  co_await eng::Wait(0.35f);
  if (WaveComingAlertUI* alert = WaveComingAlertUI::Instance()) alert->OnlyShow();
  // Brings back the frame that Awake made transparent.
  if (_inGame && _inGame->canvasGroup) eng::UiTween::Fade(*_inGame->canvasGroup, 1.f, 0.25f);
  co_await eng::Wait(1.5f);
  if (LevelCompleteUi* complete = LevelCompleteUi::Instance()) complete->SetTitle("Tutorial");
  // Reached about 7.3 s after step 4 begins: 2 + 0.5 + 1.2 for the reveal + 1.75 + 0.35 + 1.5.
  ActionEnd();
}

}  // namespace mk
