/*
 * Assigns the camera once, on waking; a later change of main camera is not followed here.
 */
#include "game/ui/CameraSet.h"

#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"

namespace mk {

void CameraSet::Awake() {
  if (eng::Canvas* canvas = GetComponent<eng::Canvas>()) canvas->WorldCamera = eng::Camera::Main();
}

}  // namespace mk
