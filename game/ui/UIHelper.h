// The small UI animations screens share. `direction` true means towards showPos.
#pragma once

#include <functional>

#include "game/ui/MovePartSettings.h"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

namespace mk {

struct UIHelper {
  // Slides per reference unit of a part's show-to-hide distance (400 units: 2 s).
  static constexpr float kMoveSecondsPerUnit = 0.005f;

  // Pulses the button every `delayTime` + 0.5 s by `size` until it is no longer interactable.
  static void ButtonScaleAnim(eng::Button* button, float delayTime, float size);
  // Rebuilds every layout group under `root` (itself included) at once, parents first.
  static void RefreshLayoutGroupsImmediateAndRecursive(eng::RectTransform* root);
  // Slides the part to its shown or hidden position (InOutBack), then calls `endAction`.
  static void MoveToPosition(bool direction, const MovePartSettings& movePart,
                             std::function<void()> endAction = {});
  // Puts the part at its shown or hidden position now.
  static void JumpToPosition(bool direction, const MovePartSettings& movePart);
  // A panel's pop-in: grows to 1 in 0.1 s, a short punch, then `endAction`.
  static void UiOpenShake(eng::RectTransform* content, std::function<void()> endAction = {});
};

}  // namespace mk
