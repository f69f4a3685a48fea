// A sphere: Radius times the largest absolute axis of the object's lossy scale.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(ColliderKind::Sphere) {}
  explicit SphereCollider(float radius) : Collider(ColliderKind::Sphere), Radius(radius) {}

  float Radius = 0.5f;
};

}  // namespace eng
