// On a background picture: slides its texture across it for ever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace mk {

class Scroller : public eng::Component {
 public:
  eng::Ref<eng::Image> image;  // null: the Image on this object
  float x = 0.f;               // texture widths per second
  float y = 0.f;               // texture heights per second

  void Awake() override;
  // Moves the image's UV rectangle by (x, y) x frame time, keeping its size.
  void Update() override;
};

}  // namespace mk
