// The screen of a won level: its title, the level's rewards shown line by
// line and flown to their counters, then a Continue button to the next level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/EventData.h"
#include "game/ui/DataWriter.h"
#include "game/ui/MovePartSettings.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenInstance.h"
#include "game/ui/UserInterface.h"

namespace mk {

class IngameUi;

// Makes one reward line under the given parent.
using RewardShowerMaker = std::function<RewardShower*(eng::RectTransform* parent)>;

class LevelCompleteUi : public UserInterface, public ScreenInstance<LevelCompleteUi> {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kPunchGap = 0.5f;
  static constexpr float kGiveGap = 0.25f;
  static constexpr float kPulseDelay = 1.f;
  static constexpr float kPulseSize = 0.07f;

  struct UiElements {
    eng::Ref<eng::Text> title;
    eng::Ref<DataWriter> titleDataWriter;  // writes the title until SetTitle takes over
    eng::Ref<eng::RectTransform> rewardShowerParent;
    RewardShowerMaker rewardShowerPrefab;
    std::vector<eng::Ref<eng::GameObject>> editorObjects;
    eng::Ref<eng::Button> continueBtn;
    MovePartSettings movePartSettings;  // the continue button's slide
  } uiElements;

  LevelCompleteUi() { canCloseOtherUi = true; }

  // Hides the editing objects and the continue button; finds the head-up frame.
  void Awake() override;
  // Opens when the level progression asks for the completion screen.
  void OnEnable() override;
  void OnDisable() override { _requested.Reset(); }

  // Reports the win, fades the head-up frame, pauses play and shows the rewards.
  void Show() override;
  void Hide() override;
  void SetLevelRewards(const std::vector<EventData>& rewards) { _rewards = rewards; }
  // A fixed title; the title's data value no longer writes it.
  void SetTitle(const std::string& title);
  // Drops the reward lines, closes and goes to the next level.
  void ContinueButton();
  // The button that calls ContinueButton.
  void BindContinue(eng::Button* button);

  const std::vector<eng::Ref<RewardShower>>& RewardShowers() const { return _rewardShowers; }

 private:
  eng::Routine RewardIe();
  void ShowContinue();
  void HideContinue();
  void FadeIngame(float alpha);

  std::vector<EventData> _rewards;
  eng::Ref<IngameUi> _inGame;
  std::vector<eng::Ref<RewardShower>> _rewardShowers;
  eng::Subscription _requested;
  eng::Subscription _continue;
};

// The complete screen over the whole canvas: a dimmed board, a card with the
// title, the reward lines and a Continue button.
LevelCompleteUi* BuildLevelCompleteUi(eng::RectTransform* canvas);

}  // namespace mk
