#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"

namespace eng {
namespace {

constexpr float kHalfRoot2 = 0.70710678f;
constexpr float kRoot2 = 1.41421356f;

BoxShape Box(const Vec3& center, const Vec3& half, const Vec3& eulerDegrees) {
  BoxShape b;
  b.Center = center;
  const glm::mat3 r = glm::mat3_cast(Euler(eulerDegrees));
  for (int i = 0; i < 3; ++i) b.Axes[i] = r[i];
  b.Half = half;
  return b;
}

void ExpectNear(const Vec3& got, const Vec3& want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Turned 45 degrees about y, the unit box's faces face (+-1, 0, -+1)/sqrt2 and
// (+-1, 0, +-1)/sqrt2, and its corners reach x = +-sqrt2 at z = 0.
TEST(ShapesRaycast, BoxTurned45DegreesIsHitOnTheRightFace) {
  const BoxShape box = Box(Vec3(0.f), Vec3(1.f), {0.f, 45.f, 0.f});
  struct Case {
    Vec3 origin, direction;
    bool hits;
    float distance;
    Vec3 point, normal;
  };
  const Case cases[] = {
      {{-3.f, 0.f, 0.2f},
       {1.f, 0.f, 0.f},
       true,
       3.f - kRoot2 + 0.2f,
       {-kRoot2 + 0.2f, 0.f, 0.2f},
       {-kHalfRoot2, 0.f, kHalfRoot2}},
      {{-3.f, 0.f, -0.2f},
       {1.f, 0.f, 0.f},
       true,
       3.f - kRoot2 + 0.2f,
       {-kRoot2 + 0.2f, 0.f, -0.2f},
       {-kHalfRoot2, 0.f, -kHalfRoot2}},
      // Parallel to a face, 1.1 out: crosses the box's AABB but never the box.
      {Vec3(1.1f * kHalfRoot2, 0.f, -1.1f * kHalfRoot2) - 5.f * Vec3(kHalfRoot2, 0.f, kHalfRoot2),
       {1.f, 0.f, 1.f},
       false,
       0.f,
       {},
       {}},
      // Starting inside: distance 0 at the origin, normal back along the ray.
      {{0.3f, 0.2f, 0.f}, {0.f, 0.f, 1.f}, true, 0.f, {0.3f, 0.2f, 0.f}, {0.f, 0.f, -1.f}},
      // Pointing away.
      {{-3.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, false, 0.f, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.origin.x << "," << c.origin.z);
    const auto hit = shapes::Raycast(box, Ray(c.origin, c.direction), 100.f);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) continue;
    EXPECT_NEAR(hit->Distance, c.distance, 1e-4f);
    ExpectNear(hit->Point, c.point);
    ExpectNear(hit->Normal, c.normal);
  }
  // Out of reach by a hair.
  EXPECT_FALSE(shapes::Raycast(box, Ray({-3.f, 0.f, 0.2f}, {1.f, 0.f, 0.f}), 1.78f));
}

TEST(ShapesRaycast, SphereFrontInsideAndMiss) {
  const SphereShape s{{0.f, 0.f, 5.f}, 1.f};
  const auto front = shapes::Raycast(s, Ray(Vec3(0.f), Vectors::Forward), 100.f);
  ASSERT_TRUE(front);
  EXPECT_NEAR(front->Distance, 4.f, 1e-5f);
  ExpectNear(front->Normal, {0.f, 0.f, -1.f});
  const auto inside = shapes::Raycast(s, Ray({0.f, 0.5f, 5.f}, Vectors::Up), 100.f);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->Distance, 0.f);
  EXPECT_FALSE(shapes::Raycast(s, Ray({1.01f, 0.f, 0.f}, Vectors::Forward), 100.f));
  EXPECT_FALSE(shapes::Raycast(s, Ray(Vec3(0.f), Vectors::Forward), 3.9f));
}

// Two cubes, one turned 45 degrees about z, the other about x, stacked so
// their edges cross: only the edge-edge axis (y) can tell them apart.
TEST(ShapesOverlap, BoxesSeparatedOnlyByAnEdgeAxis) {
  const BoxShape a = Box(Vec3(0.f), Vec3(1.f), {0.f, 0.f, 45.f});
  for (float gap : {0.1f, -0.1f}) {
    const BoxShape b = Box({0.f, 2.f * kRoot2 + gap, 0.f}, Vec3(1.f), {45.f, 0.f, 0.f});
    EXPECT_EQ(shapes::Overlap(a, b), gap < 0.f) << "gap " << gap;
    EXPECT_EQ(shapes::Overlap(b, a), gap < 0.f) << "gap " << gap;
  }
}

TEST(ShapesOverlap, SphereAndTurnedBoxNearTheCorner) {
  const BoxShape box = Box(Vec3(0.f), Vec3(1.f), {0.f, 45.f, 0.f});
  struct Case {
    Vec3 center;
    float radius;
    bool touching;
  };
  const Case cases[] = {
      {{1.1f, 0.f, 1.1f}, 0.3f, false},  // inside the AABB, 0.556 off the face
      {{1.1f, 0.f, 1.1f}, 0.6f, true},
      {{kRoot2 + 0.5f, 0.f, 0.f}, 0.5f, true},  // touching the corner exactly
      {{0.f, 0.f, 0.f}, 0.1f, true},            // wholly inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(shapes::Overlap(SphereShape{c.center, c.radius}, box), c.touching)
        << c.center.x << "," << c.center.z << " r " << c.radius;
  EXPECT_TRUE(shapes::Overlap(SphereShape{{0.f, 0.f, 0.f}, 1.f}, SphereShape{{2.f, 0.f, 0.f}, 1.f}));
  EXPECT_FALSE(shapes::Overlap(SphereShape{{0.f, 0.f, 0.f}, 1.f}, SphereShape{{2.01f, 0.f, 0.f}, 1.f}));
}

TEST(Bounds, ClosestPointContainsAndIntersects) {
  const Bounds b(Vec3(1.f, 0.f, 0.f), Vec3(2.f, 4.f, 2.f));
  ExpectNear(b.ClosestPoint({5.f, 5.f, 0.5f}), {2.f, 2.f, 0.5f});
  ExpectNear(b.ClosestPoint({1.5f, -1.f, 0.f}), {1.5f, -1.f, 0.f});
  EXPECT_TRUE(b.Contains({2.f, 2.f, 1.f}));  // on the corner
  EXPECT_FALSE(b.Contains({2.01f, 0.f, 0.f}));
  EXPECT_TRUE(b.Intersects(Bounds({3.f, 0.f, 0.f}, Vec3(2.f))));  // faces touch
  EXPECT_FALSE(b.Intersects(Bounds({3.1f, 0.f, 0.f}, Vec3(2.f))));
}

}  // namespace
}  // namespace eng
