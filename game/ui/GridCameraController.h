// On the camera rig: follows the board as bottom rows leave play.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace mk {

class GridCameraController : public eng::SingleInstance<GridCameraController> {
 public:
  // Tweens the rig's world z to zPosition + 1 over 1.25 s (InOutBack), stopping earlier tweens.
  void MoveToPosition(float zPosition);
  // Backs the camera away along its view for a board wider than five
  // columns, so it fits the screen's width as the usual board does and the
  // trays stay in view; a narrower board keeps the scene's framing.
  void FrameBoard(float boardWidth);

  static constexpr float kFramedWidth = 10.f;  // five columns of two units

 private:
  eng::Vec3 _cameraOffset{0.f};  // the camera's place on the rig as the scene set it
  bool _hasOffset = false;
};

}  // namespace mk
