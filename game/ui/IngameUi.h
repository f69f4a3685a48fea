// Marks the game scene's head-up frame, whose canvas group the level screens
// fade while they show. It has no behaviour; its fields point at the frame's
// parts for the code that hangs more on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mk {

class IngameUi : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> canvasGroup;   // fades the whole frame
  eng::Ref<eng::RectTransform> topBar;      // inside the safe area
  eng::Ref<eng::RectTransform> bottomArea;  // kept free for the slot row
  eng::Ref<eng::Text> levelText;            // "Level 1"
  eng::Ref<eng::Text> coinText;             // the coin amount
  eng::Ref<eng::Button> settingsButton;
};

}  // namespace mk
