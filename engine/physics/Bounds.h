// An axis-aligned box in world space: the broad shape of a collider.
#pragma once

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
  // Touching faces count as intersecting.
  bool Intersects(const Bounds& other) const;
  // `p` itself when inside, else the nearest point on the faces.
  Vec3 ClosestPoint(const Vec3& p) const;
  // Grows to take in a point or another box.
  void Encapsulate(const Vec3& p);
  void Encapsulate(const Bounds& other);
};

}  // namespace eng
