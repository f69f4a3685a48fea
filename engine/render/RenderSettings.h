// Scene-wide look settings the renderer reads each frame: ambient light and
// the blob shadows' darkness and plane. One set for the program; Reset() for tests.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct RenderSettings {
  Vec3 AmbientColor{0.55f, 0.6f, 0.7f};  // soft sky fill, so shaded sides never go black
  float ShadowStrength = 0.35f;          // alpha at a blob's centre, for a caster on the ground
  float ShadowGroundHeight = 0.f;        // the plane blobs lie on: raise it to the tiles' tops
  float ShadowFadeHeight = 3.f;          // casters this high above the ground lose their blob

  static RenderSettings& Get();
  static void Reset() { Get() = RenderSettings{}; }
};

}  // namespace eng
