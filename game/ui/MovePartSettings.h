// One UI part that moves between a hidden and a shown local position.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace mk {

struct MovePartSettings {
  bool moveAnim = true;                     // slide rather than jump
  eng::Ref<eng::RectTransform> moveParent;  // the rectangle that moves
  eng::Vec2 hidePos{0.f};                   // local positions (z is always 0)
  eng::Vec2 showPos{0.f};
};

}  // namespace mk
