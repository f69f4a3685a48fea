// A box: Size on each local axis, scaled by the object's lossy scale and
// turned with it.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(ColliderKind::Box) {}
  explicit BoxCollider(const Vec3& size) : Collider(ColliderKind::Box), Size(size) {}

  Vec3 Size{1.f};
};

}  // namespace eng
