// Fits its panel into the screen's safe area when created: the left, right
// and top edges follow the safe area, the bottom edge stays on the screen's
// bottom. Put it directly under a screen canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace mk {

class SafeAreaPanel : public eng::Component {
 public:
  // Sets the anchors from Screen::SafeArea() (Awake does it once).
  void Apply();

  void Awake() override;

 private:
  eng::Ref<eng::RectTransform> _rectTransform;
};

}  // namespace mk
