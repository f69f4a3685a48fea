// What a ray cast reports, and whether queries see trigger colliders.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Collider;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  eng::Collider* Collider = nullptr;
  Vec3 Point{0.f};
  Vec3 Normal{0.f};  // surface normal at Point; back along the ray when it started inside
  float Distance = 0.f;
};

}  // namespace eng
