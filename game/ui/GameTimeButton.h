// The play-speed button of the tower-defence screens: a tap at normal speed
// plays "SpeedUp" and doubles the pace, a tap at fast speed plays "SpeedDown"
// and goes back. It reads the speed it would switch to ("2x" at normal, "1x"
// at fast) and the icon of the speed it runs at.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mk {

class GameTimeButton : public eng::Component {
 public:
  std::array<int, 2> timeSpeeds{1, 2};  // normal and fast
  struct UiElements {
    eng::Ref<eng::Text> timeTmp;
    eng::Ref<eng::Image> icon;
    std::array<std::string, 2> iconSprites{"SpeedNormal", "SpeedFast"};  // at normal speed, at fast speed
  } uiElements;
  bool updateIcon = true;  // refresh after every frame (the speed may change elsewhere)

  void ButtonClick();
  // The text and icon for the speed now.
  void Refresh();
  // Taps of `button` call ButtonClick.
  void Bind(eng::Button* button);

  void Start() override { Refresh(); }
  void LateUpdate() override {
    if (updateIcon) Refresh();
  }

 private:
  eng::Subscription _click;
};

// The button filling `slot` (the wave screens keep one free): a green face with the icon and the text.
GameTimeButton* BuildGameTimeButton(eng::RectTransform* slot);

}  // namespace mk
