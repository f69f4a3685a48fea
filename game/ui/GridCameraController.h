// On the camera rig: follows the board as bottom rows leave play.
#pragma once

#include "engine/core/SingleInstance.h"

namespace mk {

class GridCameraController : public eng::SingleInstance<GridCameraController> {
 public:
  // Tweens the rig's world z to zPosition + 1 over 1.25 s (InOutBack), stopping earlier tweens.
  void MoveToPosition(float zPosition);
};

}  // namespace mk
