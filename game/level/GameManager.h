// On the game scene: sets the app's frame rate, display and time settings
// when it is created.
#pragma once

#include "engine/core/Component.h"

namespace mk {

class GameManager : public eng::Component {
 public:
  // 60 fps, no vertical sync, no anti-aliasing, screen kept awake,
  // time scale 1, physics step 0.02 s x time scale, tween defaults.
  void Awake() override;
};

}  // namespace mk
