// The frame-time label at the top left, "16.7 ms (60 fps)", 2% of the
// screen's height; drawn while the debug panel's "FpsDisplay" is on.
#pragma once

#include "engine/debug/FrameRateDisplay.h"

namespace mk {

class FpsDisplay final : public eng::FrameRateDisplay {
 public:
  using FrameRateDisplay::FrameRateDisplay;
  void Update() override;
};

}  // namespace mk
