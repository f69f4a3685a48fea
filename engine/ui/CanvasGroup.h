// Settings for a whole branch: alpha multiplies down the tree, interactable
// false disables every Selectable below, and blocksRaycasts false lets the
// pointer pass through the branch (to the board, say).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class CanvasGroup final : public Component {
 public:
  float Alpha = 1.f;
  bool Interactable = true;
  bool BlocksRaycasts = true;

  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RectTransform> _rect;
};

}  // namespace eng
