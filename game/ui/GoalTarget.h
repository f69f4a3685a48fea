// One row of the goal intro: an icon and a text ("x10", or the level's time).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mk {

class PrefabData;

class GoalTarget : public eng::Component {
 public:
  struct UiElements {
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> valueTmp;
  } uiElements;

  // Shows the icon of `iconOf` unless it is null (the row keeps its own), and the text.
  void SetData(const PrefabData* iconOf, std::string value);
};

}  // namespace mk
