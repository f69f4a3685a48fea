/*
 * Moves the camera rig along z and, separately, scales the camera's own offset on that rig, so
 * following the board doesn't undo its framing.
 */
#include "game/ui/GridCameraController.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace mk {

void GridCameraController::MoveToPosition(float zPosition) {
  eng::Transform& rig = GetTransform();
  eng::Tween::Kill(rig);
  eng::Tween::MoveZ(rig, zPosition + 1.f, 1.25f).SetEase(eng::Ease::InOutBack);
}

void GridCameraController::FrameBoard(float boardWidth) {
  eng::Camera* camera = GetGameObject().GetComponentInChildren<eng::Camera>();
  if (!camera) return;
  eng::Transform& t = camera->GetTransform();
  // Stored once, so repeated calls don't compound: a width of 14 gives 1.4 times the scene's
  // offset each time.
  if (!_hasOffset) {
    _cameraOffset = t.LocalPosition();
    _hasOffset = true;
  }
  t.SetLocalPosition(_cameraOffset * std::max(1.f, boardWidth / kFramedWidth));
}

}  // namespace mk
