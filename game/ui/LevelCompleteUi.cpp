/*
 * Runs the screen of a won level. A completion request stores the rewards and opens the screen;
 * Show then starts RewardIe, which makes the lines, punches them in one by one, gives the rewards
 * and at last brings in the Continue button. ContinueButton clears the lines, closes the screen,
 * moves to the next level and fades the head-up frame back in. The lines are held as handles in
 * _rewardShowers, since they can be destroyed while the routine is waiting.
 */
#include "game/ui/LevelCompleteUi.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/IngameUi.h"
#include "game/ui/UIHelper.h"

namespace mk {

void LevelCompleteUi::Awake() {
  for (const eng::Ref<eng::GameObject>& editorObject : uiElements.editorObjects)
    if (eng::GameObject* obj = editorObject.Get()) obj->SetActive(false);
  HideContinue();
  _inGame = eng::FindObjectOfType<IngameUi>(true);
}

void LevelCompleteUi::OnEnable() {
  _requested =
      LevelDataManager::CompleteScreenRequested.Subscribe([this](const std::vector<EventData>& rewards) {
        // Stored before opening, because RewardIe reads _rewards once the screen shows.
        SetLevelRewards(rewards);
        CanvasControl(true);
      });
}

void LevelCompleteUi::Show() {
  // Reported while the manager still stands on the won level; GoNextLevel isn't called until
  // ContinueButton.
  LevelEvents::OnLevelComplete(LevelDataManager::Instance()->GetLevelId());
  FadeIngame(0.f);
  PopupShown();
  StartRoutine(RewardIe());
}

// The waits add up to 0.5 s per line, 0.5 s more, then 0.25 s per line: three rewards bring the
// Continue button after 2.75 s, and none after 0.5 s.
eng::Routine LevelCompleteUi::RewardIe() {
  FeedbackController::Instance()->Play(FeedbackNames::LevelComplete);
  eng::RectTransform* parent = uiElements.rewardShowerParent.Get();
  for (const EventData& reward : _rewards) {
    RewardShower* line = uiElements.rewardShowerPrefab ? uiElements.rewardShowerPrefab(parent) : nullptr;
    if (!line) {
      eng::Log::Error("LevelCompleteUi: no reward line template; give the screen its rewardShowerPrefab");
      // Leaves the loop but not the routine, so the player still gets the Continue button.
      break;
    }
    line->SetData(reward);
    _rewardShowers.emplace_back(line);
  }
  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(parent);

  // Lines are read back through their handles: a line may go while the routine waits.
  for (std::size_t i = 0; i < _rewardShowers.size(); ++i) {
    if (RewardShower* line = _rewardShowers[i].Get()) line->ScalePunch();
    // ContinueButton may empty the list during this wait. The index is tested against the current
    // size afterwards, where a range loop's iterators would be invalid.
    co_await eng::Wait(kPunchGap);
  }
  co_await eng::Wait(kPunchGap);
  for (std::size_t i = 0; i < _rewardShowers.size(); ++i) {
    if (RewardShower* line = _rewardShowers[i].Get()) line->GiveReward();
    co_await eng::Wait(kGiveGap);
  }
  ShowContinue();
}

void LevelCompleteUi::ShowContinue() {
  eng::Button* button = uiElements.continueBtn.Get();
  if (!button) return;
  button->GetGameObject().SetActive(true);
  eng::Ref<eng::Button> ref(button);
  // The pulse starts from the slide's callback, so it begins once the button has arrived.
  UIHelper::MoveToPosition(true, uiElements.movePartSettings,
                           [ref] { UIHelper::ButtonScaleAnim(ref.Get(), kPulseDelay, kPulseSize); });
}

void LevelCompleteUi::HideContinue() {
  // Back to the hidden place, so the next ShowContinue has the whole slide to play.
  if (uiElements.movePartSettings.moveParent) UIHelper::JumpToPosition(false, uiElements.movePartSettings);
  if (eng::Button* button = uiElements.continueBtn.Get()) button->GetGameObject().SetActive(false);
}

void LevelCompleteUi::Hide() {
  HideContinue();
  PopupHidden();
  UserInterface::Hide();
}

void LevelCompleteUi::SetTitle(const std::string& title) {
  if (eng::Component* writer = uiElements.titleDataWriter.Get()) writer->SetEnabled(false);
  if (eng::Text* text = uiElements.title.Get()) text->Value = title;
}

void LevelCompleteUi::ContinueButton() {
  for (const eng::Ref<RewardShower>& line : _rewardShowers)
    if (line) eng::Destroy(&line->GetGameObject());
  _rewardShowers.clear();
  CanvasControl(false);
  LevelDataManager::Instance()->GoNextLevel();
  FadeIngame(1.f);
}

void LevelCompleteUi::BindContinue(eng::Button* button) {
  // One subscription is held at a time: binding another button replaces the former one, and null
  // leaves none.
  _continue = button ? button->OnClick.Subscribe([this] { ContinueButton(); }) : eng::Subscription{};
}

void LevelCompleteUi::FadeIngame(float alpha) {
  IngameUi* hud = _inGame.Get();
  eng::CanvasGroup* group = hud ? hud->canvasGroup.Get() : nullptr;
  if (!group) return;
  // Stops a fade still running, so that a fade out and a fade in don't both drive the alpha.
  eng::Tween::Kill(group);
  eng::UiTween::Fade(*group, alpha, kFadeSeconds);
}

}  // namespace mk
