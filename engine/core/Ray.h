// A half-line: an origin and a unit direction.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

class Ray {
 public:
  Ray() = default;
  // Normalizes `direction`; a zero direction stays zero and hits nothing.
  Ray(const Vec3& origin, const Vec3& direction) : _origin(origin) {
    const float len2 = glm::dot(direction, direction);
    _direction = len2 > 0.f ? direction / std::sqrt(len2) : Vec3(0.f);
  }

  const Vec3& Origin() const { return _origin; }
  const Vec3& Direction() const { return _direction; }
  // The point `distance` along the ray.
  Vec3 GetPoint(float distance) const { return _origin + _direction * distance; }

 private:
  Vec3 _origin{0.f};
  Vec3 _direction{0.f, 0.f, 1.f};
};

}  // namespace eng
