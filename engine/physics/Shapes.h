// World-space shapes and the exact tests between them, free of components so
// the trigger pass, the queries and the tests share one set of maths.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/Bounds.h"

namespace eng {

struct SphereShape {
  Vec3 Center{0.f};
  float Radius = 0.f;
};

// A box turned in space: Axes are unit and orthogonal, Half the half sizes along them.
struct BoxShape {
  Vec3 Center{0.f};
  Vec3 Axes[3] = {Vectors::Right, Vectors::Up, Vectors::Forward};
  Vec3 Half{0.f};
};

// Where a ray meets a shape.
struct RayContact {
  float Distance = 0.f;
  Vec3 Point{0.f};
  Vec3 Normal{0.f};
};

namespace shapes {

Bounds BoundsOf(const SphereShape& s);
Bounds BoundsOf(const BoxShape& b);

// `p` itself when inside, else the nearest point on the surface.
Vec3 ClosestPoint(const SphereShape& s, const Vec3& p);
Vec3 ClosestPoint(const BoxShape& b, const Vec3& p);

// Touching counts as overlapping.
bool Overlap(const SphereShape& a, const SphereShape& b);
bool Overlap(const SphereShape& s, const BoxShape& b);
bool Overlap(const BoxShape& a, const BoxShape& b);  // separating axes

// First contact within maxDistance. A ray that starts inside (or on) the shape
// hits at distance 0 at its origin, with the normal facing back along the ray.
std::optional<RayContact> Raycast(const SphereShape& s, const Ray& ray, float maxDistance);
std::optional<RayContact> Raycast(const BoxShape& b, const Ray& ray, float maxDistance);
// Slab test only: does the ray reach the box within maxDistance.
bool RayHitsBounds(const Bounds& b, const Ray& ray, float maxDistance);

}  // namespace shapes
}  // namespace eng
