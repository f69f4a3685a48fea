// On a canvas: points a world-space canvas at the main camera, which it
// projects through and hit-tests with.
#pragma once

#include "engine/core/Component.h"

namespace mk {

class CameraSet : public eng::Component {
 public:
  // When this object has a Canvas, makes Camera::Main() its camera.
  void Awake() override;
};

}  // namespace mk
