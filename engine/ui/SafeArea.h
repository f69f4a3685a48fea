// Keeps its rect on Screen::SafeArea(): anchors are set to the safe area's
// share of the screen, so put it directly under a screen canvas and hang the
// screen's content from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class SafeArea final : public Component {
 public:
  // Re-reads the safe area (the layout walk calls it every frame).
  void Apply();

  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RectTransform> _rect;
};

}  // namespace eng
