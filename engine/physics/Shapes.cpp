/*
 * Does the geometry for spheres and turned boxes on plain values, with no state kept between
 * calls. Box tests first project onto the box's own axes through Local, which makes the box
 * axis-aligned; distances survive this only because the axes are unit and orthogonal. Overlaps
 * compare squared lengths or look for a separating axis, while ray casts solve a quadratic for
 * spheres and clip against slabs for boxes.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::shapes {
namespace {
// Slack for near-parallel box edges, whose cross products vanish.
constexpr float kParallelSlack = 1e-6f;
constexpr float kInf = std::numeric_limits<float>::infinity();

Vec3 Local(const BoxShape& b, const Vec3& v) {
  return {glm::dot(v, b.Axes[0]), glm::dot(v, b.Axes[1]), glm::dot(v, b.Axes[2])};
}

std::optional<RayContact> StartsInside(const Ray& ray) {
  return RayContact{0.f, ray.Origin(), -ray.Direction()};
}
}  // namespace

Bounds BoundsOf(const SphereShape& s) { return Bounds(s.Center, Vec3(2.f * s.Radius)); }

Bounds BoundsOf(const BoxShape& b) {
  Bounds out;
  out.Center = b.Center;
  // Each world extent sums what the three turned axes reach along it. A box with halves of 1
  // turned 45 degrees about Y gets 0.707 + 0.707 = 1.414 in x and z, and 1 in y.
  out.Extents =
      glm::abs(b.Axes[0]) * b.Half.x + glm::abs(b.Axes[1]) * b.Half.y + glm::abs(b.Axes[2]) * b.Half.z;
  return out;
}

Vec3 ClosestPoint(const SphereShape& s, const Vec3& p) {
  const Vec3 d = p - s.Center;
  const float len2 = glm::dot(d, d);
  // With p at the centre len2 is 0 and returns here, which keeps the division below from dividing
  // by zero.
  if (len2 <= s.Radius * s.Radius) return p;
  return s.Center + d * (s.Radius / std::sqrt(len2));
}

Vec3 ClosestPoint(const BoxShape& b, const Vec3& p) {
  const Vec3 local = Local(b, p - b.Center);
  Vec3 q = b.Center;
  // Clamping each local coordinate gives the nearest point: with halves of 1, (3, 0.5, 0) becomes
  // (1, 0.5, 0). std::clamp needs its bounds in order, so Half must not be negative.
  for (int i = 0; i < 3; ++i) q += b.Axes[i] * std::clamp(local[i], -b.Half[i], b.Half[i]);
  return q;
}

bool Overlap(const SphereShape& a, const SphereShape& b) {
  const Vec3 d = b.Center - a.Center;
  const float r = a.Radius + b.Radius;
  return glm::dot(d, d) <= r * r;
}

bool Overlap(const SphereShape& s, const BoxShape& b) {
  const Vec3 d = ClosestPoint(b, s.Center) - s.Center;
  return glm::dot(d, d) <= s.Radius * s.Radius;
}

// Tries fifteen axes: three of a, three of b and nine edge pairs. A gap along one proves the boxes
// apart; convex boxes with no gap on these must overlap.
bool Overlap(const BoxShape& a, const BoxShape& b) {
  // r[i][j]: b's axis j in a's frame; t: centre offset in a's frame.
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.Axes[i], b.Axes[j]);
      // The slack goes into the radii only, never into the projected offset, so rounding on a
      // vanishing axis leans towards overlap and not towards a false gap.
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  const Vec3 t = Local(a, b.Center - a.Center);
  const Vec3& ea = a.Half;
  const Vec3& eb = b.Half;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
    const float proj = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
    if (std::abs(proj) > ra + eb[j]) return false;
  }
  // The nine edge-edge axes a_i x b_j.
  for (int i = 0; i < 3; ++i) {
    // In a's frame a_i x b_j has no part along i: for i = 0 it is (0, -r[2][j], r[1][j]). So only
    // the other two half sizes of each box count. The axis is not normalised, as its length scales
    // both sides of the test alike.
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(proj) > ra + rb) return false;
    }
  }
  return true;
}

std::optional<RayContact> Raycast(const SphereShape& s, const Ray& ray, float maxDistance) {
  const Vec3 m = ray.Origin() - s.Center;
  const float c = glm::dot(m, m) - s.Radius * s.Radius;
  if (c <= 0.f) return StartsInside(ray);
  const float b = glm::dot(m, ray.Direction());
  if (b > 0.f) return std::nullopt;  // outside and heading away
  // Takes a unit direction, so the quadratic's leading factor is 1. From 5 away, aimed at the
  // centre of a sphere of radius 1: c = 24, b = -5, disc = 1, and the nearer root is 5 - 1 = 4.
  const float disc = b * b - c;
  if (disc < 0.f) return std::nullopt;
  const float d = std::max(0.f, -b - std::sqrt(disc));
  if (d > maxDistance) return std::nullopt;
  const Vec3 point = ray.GetPoint(d);
  const Vec3 n = point - s.Center;
  const float len = glm::length(n);
  // A sphere of radius 0 is hit at its centre, where no outward normal exists.
  return RayContact{d, point, len > 0.f ? n / len : -ray.Direction()};
}

std::optional<RayContact> Raycast(const BoxShape& b, const Ray& ray, float maxDistance) {
  const Vec3 o = Local(b, ray.Origin() - b.Center);
  const Vec3 dir = Local(b, ray.Direction());
  if (std::abs(o.x) <= b.Half.x && std::abs(o.y) <= b.Half.y && std::abs(o.z) <= b.Half.z)
    return StartsInside(ray);
  float enter = -kInf, exit = kInf;
  int enterAxis = -1;
  float enterSign = 0.f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a slab never crosses its faces, and dividing by dir would give infinities
    // or NaN. It misses if it starts outside the slab; otherwise this axis sets no limit.
    if (std::abs(dir[i]) < 1e-12f) {
      if (std::abs(o[i]) > b.Half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-b.Half[i] - o[i]) / dir[i];
    float t2 = (b.Half[i] - o[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box only once it has entered every slab, so the latest entry wins and
    // its axis gives the normal. With half 1, o = -3 and dir = 1, t1 is 2 and t2 is 4; moving
    // forwards it meets the negative face, hence the sign of -1.
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
      enterSign = dir[i] > 0.f ? -1.f : 1.f;
    }
    exit = std::min(exit, t2);
  }
  // Starting outside means some slab is entered ahead of the origin.
  if (enterAxis < 0 || enter > exit || exit < 0.f || enter > maxDistance) return std::nullopt;
  const float d = std::max(0.f, enter);
  return RayContact{d, ray.GetPoint(d), b.Axes[enterAxis] * enterSign};
}

bool RayHitsBounds(const Bounds& b, const Ray& ray, float maxDistance) {
  const Vec3 o = ray.Origin() - b.Center;
  const Vec3& dir = ray.Direction();
  // Starting enter at 0 lets a ray that begins inside count as a hit, and fails a box wholly
  // behind it, whose exit is negative.
  float enter = 0.f, exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(dir[i]) < 1e-12f) {
      if (std::abs(o[i]) > b.Extents[i]) return false;
      continue;
    }
    float t1 = (-b.Extents[i] - o[i]) / dir[i];
    float t2 = (b.Extents[i] - o[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace eng::shapes
