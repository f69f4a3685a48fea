#include "game/ui/GridCameraController.h"

#include "engine/tween/Tween.h"

namespace mk {

void GridCameraController::MoveToPosition(float zPosition) {
  eng::Transform& rig = GetTransform();
  eng::Tween::Kill(rig);
  eng::Tween::MoveZ(rig, zPosition + 1.f, 1.25f).SetEase(eng::Ease::InOutBack);
}

}  // namespace mk
