/*
 * Overlap tests work on centres and half sizes, while growing a box goes through its corners and
 * back.
 */
#include "engine/physics/Bounds.h"

namespace eng {

bool Bounds::Contains(const Vec3& p) const {
  const Vec3 d = glm::abs(p - Center);
  return d.x <= Extents.x && d.y <= Extents.y && d.z <= Extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vec3 d = glm::abs(other.Center - Center);
  const Vec3 e = Extents + other.Extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Vec3 Bounds::ClosestPoint(const Vec3& p) const { return glm::clamp(p, Min(), Max()); }

// A default box is a point at the origin, so growing it to (4, 0, 0) gives centre (2, 0, 0).
void Bounds::Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace eng
