// A bar-and-circle switch: the circle sits right on a coloured bar when on,
// left on a grey one when off.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mk {

struct ToggleButton {
  eng::Ref<eng::Image> circle;
  eng::Ref<eng::Image> bar;
  eng::Ref<eng::Text> toggleText;
};

}  // namespace mk
