// The screen of a lost level: its title ("Time Over" when the clock ran out)
// and a button that plays the level again.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenInstance.h"
#include "game/ui/UserInterface.h"

namespace mk {

class LevelFailUi : public UserInterface, public ScreenInstance<LevelFailUi> {
 public:
  static constexpr const char* TimeOverTitle = "Time Over";
  static constexpr const char* TimeOverNote = "The clock ran out.";

  eng::Ref<eng::GameObject> timeIcon;  // shown for a time-over loss
  eng::Ref<eng::Text> titleText;
  eng::Ref<eng::Text> noteText;  // the line under the title; optional

  void Awake() override;
  // Opens when the level progression asks for the failure screen.
  void OnEnable() override;
  void OnDisable() override { _requested.Reset(); }

  // The loss is reported, play pauses, and the fail sound plays.
  void Show() override;
  void Hide() override;
  void ChangeTitleToTimeOver();
  // Closes and plays the level again.
  void ContinueButton();
  // The button that calls ContinueButton.
  void BindContinue(eng::Button* button);

 private:
  eng::Subscription _requested;
  eng::Subscription _continue;
};

// The fail screen over the whole canvas: a dimmed board, a card with the title and a retry button.
LevelFailUi* BuildLevelFailUi(eng::RectTransform* canvas);

}  // namespace mk
