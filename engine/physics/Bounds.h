// An axis-aligned box in world space: the broad shape of a collider.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
  Vec3 Center{0.f};
  Vec3 Extents{0.f};  // half the size on each axis

  Bounds() = default;
  Bounds(const Vec3& center, const Vec3& size) : Center(center), Extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

  Vec3 Size() const { return Extents * 2.f; }
  Vec3 Min() const { return Center - Extents; }
  Vec3 Max() const { return Center + Extents; }
  // Points on the faces count as inside.
  bool Contains(const Vec3& p) const;
  // Touching faces count as intersecting. Branch-free: the broad phase runs it
  // on thousands of random pairs, where branches mispredict.
  bool Intersects(const Bounds& other) const {
    const bool x = std::abs(other.Center.x - Center.x) <= Extents.x + other.Extents.x;
    const bool y = std::abs(other.Center.y - Center.y) <= Extents.y + other.Extents.y;
    const bool z = std::abs(other.Center.z - Center.z) <= Extents.z + other.Extents.z;
    return x & y & z;
  }
  // `p` itself when inside, else the nearest point on the faces.
  Vec3 ClosestPoint(const Vec3& p) const;
  // Grows to take in a point or another box.
  void Encapsulate(const Vec3& p);
  void Encapsulate(const Bounds& other);
};

}  // namespace eng
