// One row of the goal intro: an icon and a text ("x10", or the level's time).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mk {

class GoalTarget : public eng::Component {
 public:
  struct UiElements {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> valueTmp;
  } uiElements;

  // Shows `iconSprite` unless it is empty (the row keeps its own), and the text.
  void SetData(std::string_view iconSprite, std::string value);
};

}  // namespace mk
