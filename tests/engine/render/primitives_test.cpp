/*
 * Builds primitive meshes and checks them by geometry instead of by stored vertex data. Two tests
 * walk the table from Shapes(): one compares bounds and enclosed volume with values worked out by
 * formula, the other projects the triangles through several cameras to check their winding.
 * ExpectWellFormed holds the rules for a usable mesh and is reused for clamped and appended
 * meshes. The other tests pin exact counts, uvs, warnings, circle segment numbers and the sharing
 * done by the mesh cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshCache.h"
#include "engine/render/Primitives.h"

namespace {

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
namespace P = eng::Primitives;
constexpr float kPi = eng::kPi;

// One row of the table. The mesh is built only when a test calls build, so a failure while
// building is reported under that test's trace.
struct Shape {
  std::string name;
  std::function<Mesh()> build;
  Vec3 min, max;
  float volume;                   // 0 for open shapes
  float volumeTolerance = 1e-4f;  // relative: faceted round shapes come in a little under
};

// Volume enclosed by a closed mesh (divergence theorem, in our winding).
float SignedVolume(const Mesh& m) {
  double v = 0;
  for (std::size_t i = 0; i < m.Indices.size(); i += 3) {
    const Vec3 a = m.Positions[m.Indices[i]], b = m.Positions[m.Indices[i + 1]],
               c = m.Positions[m.Indices[i + 2]];
    // Each triangle forms a tetrahedron with the origin, and the signed sixths add up to the
    // enclosed volume wherever the origin lies. The order c, b makes outward faces count as
    // positive: a = (1,0,0), b = (0,0,1), c = (0,1,0) gives +1/6. A flipped face subtracts, so it
    // shows up as missing volume.
    v += glm::dot(a, glm::cross(c, b)) / 6.0;
  }
  return static_cast<float>(v);
}

// Inner box grown by a sphere of radius r.
float RoundedBoxVolume(Vec3 s, float r) {
  // The parts are the inner box, a slab of thickness r on its six sides, quarter cylinders along
  // its edges (four per axis make one full cylinder) and eight corner pieces that make one sphere.
  // For {1, 2, 3} and r = 0.2 the inner box is {0.6, 1.6, 2.6} and the sum is 2.496 + 2.672 +
  // 0.603 + 0.034, about 5.80.
  const Vec3 a = s - Vec3(2.f * r);
  return a.x * a.y * a.z + 2.f * r * (a.x * a.y + a.y * a.z + a.x * a.z) + kPi * r * r * (a.x + a.y + a.z) +
         4.f / 3.f * kPi * r * r * r;
}

// Volumes of round shapes are those of the ideal solid, hence their wider tolerances. Box and
// Prism are exact, and CapsuleNoMiddle is measured against another faceted mesh, so these keep the
// tight default.
std::vector<Shape> Shapes() {
  return {
      {"Box",
       [] {
         return P::Box({1, 2, 3});
       },
       {-0.5f, -1, -1.5f},
       {0.5f, 1, 1.5f},
       6.f},
      {"UnitBox", [] { return P::Box(); }, Vec3(-0.5f), Vec3(0.5f), 1.f},
      {"RoundedBox",
       [] {
         return P::RoundedBox({1, 2, 3}, 0.2f, 4);
       },
       {-0.5f, -1, -1.5f},
       {0.5f, 1, 1.5f},
       RoundedBoxVolume({1, 2, 3}, 0.2f),
       0.01f},
      // Radius as big as it gets: no flat strip left across x and z.
      {"RoundedBoxFullyRound",
       [] {
         // The radius asked for is 5 but the expected volume uses 0.5, so the builder has to cut
         // it to half the shortest side. The inner box is then {0, 1, 0}, which makes the solid a
         // capsule of about 1.309.
         return P::RoundedBox({1, 2, 1}, 5.f, 3);
       },
       {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f},
       RoundedBoxVolume({1, 2, 1}, 0.5f),
       0.02f},
      {"RoundedBoxOneStep", [] { return P::RoundedBox(Vec3(1.f), 0.3f, 1); }, Vec3(-0.5f), Vec3(0.5f),
       RoundedBoxVolume(Vec3(1.f), 0.3f), 0.08f},
      // Other steps per axis still meet at the seams (a closed surface).
      {"RoundedBoxStepsPerAxis", [] { return P::RoundedBox({1, 2, 3}, 0.2f, glm::ivec3(1, 3, 2)); },
       Vec3(-0.5f, -1.f, -1.5f), Vec3(0.5f, 1.f, 1.5f), RoundedBoxVolume({1, 2, 3}, 0.2f), 0.02f},
      {"Sphere", [] { return P::Sphere(); }, Vec3(-0.5f), Vec3(0.5f), 4.f / 3.f * kPi * 0.125f, 0.02f},
      {"CoarseSphere", [] { return P::Sphere(2.f, 2, 4); }, {-2, -2, -2}, {2, 2, 2}, 0.f},
      {"Cylinder",
       [] { return P::Cylinder(0.5f, 2.f, 32); },
       {-0.5f, -1, -0.5f},
       {0.5f, 1, 0.5f},
       kPi * 0.25f * 2.f,
       0.01f},
      {"Prism",
       [] { return P::Cylinder(1.f, 1.f, 3); },
       {-0.5f, -0.5f, -0.8660254f},
       {1, 0.5f, 0.8660254f},
       1.5f * 0.8660254f * 1.f * 1.f},
      {"Cone", [] { return P::Cone(); }, Vec3(-0.5f), Vec3(0.5f), kPi * 0.25f / 3.f, 0.01f},
      {"Capsule",
       [] { return P::Capsule(); },
       {-0.25f, -0.5f, -0.25f},
       {0.25f, 0.5f, 0.25f},
       kPi * 0.0625f * 0.5f + 4.f / 3.f * kPi * 0.015625f,
       0.02f},
      // End to end exactly two radii: the two equator rows meet with no band between,
      // leaving the very sphere of the same density.
      {"CapsuleNoMiddle", [] { return P::Capsule(0.5f, 1.f, 16); }, Vec3(-0.5f), Vec3(0.5f),
       SignedVolume(P::Sphere(0.5f, 8, 16))},
      {"Quad",
       [] {
         return P::Quad({2, 1});
       },
       {-1, -0.5f, 0},
       {1, 0.5f, 0},
       0.f},
      {"Plane",
       [] {
         return P::Plane({4, 2}, 4);
       },
       {-2, 0, -1},
       {2, 0, 1},
       0.f},
  };
}

// The order matters: sizes and index range are checked first because the later loops index the
// arrays with them. A failed ASSERT leaves only this function, so the calling test still runs its
// own checks afterwards.
void ExpectWellFormed(const Mesh& m, bool closed) {
  // Without this an empty mesh would pass, since the loops below would have nothing to look at.
  ASSERT_GT(m.TriangleCount(), 0u);
  ASSERT_EQ(m.Indices.size() % 3, 0u);
  ASSERT_EQ(m.Normals.size(), m.VertexCount());
  ASSERT_EQ(m.Uvs.size(), m.VertexCount());
  for (std::uint32_t i : m.Indices) ASSERT_LT(i, m.VertexCount());
  for (std::size_t i = 0; i < m.VertexCount(); ++i) {
    ASSERT_NEAR(glm::length(m.Normals[i]), 1.f, 1e-4f) << "vertex " << i;
    ASSERT_TRUE(m.Uvs[i].x >= 0 && m.Uvs[i].x <= 1 && m.Uvs[i].y >= 0 && m.Uvs[i].y <= 1) << "vertex " << i;
  }
  const Vec3 centre = m.Bounds.Center();
  for (std::size_t t = 0; t < m.TriangleCount(); ++t) {
    const Vec3 n = m.FaceNormal(t);
    // A collapsed triangle has no direction to normalize. A NaN length fails here too, because it
    // compares false.
    ASSERT_GT(glm::length(n), 0.5f) << "triangle " << t << " is degenerate";
    Vec3 centroid(0.f);
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t v = m.Indices[t * 3 + k];
      // Only the sign is tested: smooth vertex normals lean away from the face normal, but on a
      // correctly wound triangle they stay on its side.
      ASSERT_GT(glm::dot(n, m.Normals[v]), 0.f) << "triangle " << t << " winds against vertex " << v;
      centroid += m.Positions[v] / 3.f;
    }
    if (closed) {
      // This works because the closed shapes tested here are convex, with the centre of their
      // bounds inside. A concave shape could fail it with correct faces.
      ASSERT_GT(glm::dot(n, centroid - centre), 0.f) << "triangle " << t << " faces inwards";
    }
  }
}

TEST(Primitives, EveryShapeIsWellFormedWithExpectedBoundsAndVolume) {
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.name);
    const Mesh m = s.build();
    // Open shapes are known by name, so a new flat one has to be added here. Otherwise the outward
    // check sees a dot product of 0 for it and fails.
    const bool closed = s.name != "Quad" && s.name != "Plane";
    ExpectWellFormed(m, closed);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(m.Bounds.Min[a], s.min[a], 1e-4f) << "axis " << a;
      EXPECT_NEAR(m.Bounds.Max[a], s.max[a], 1e-4f) << "axis " << a;
    }
    // CoarseSphere is closed but also has volume 0 in the table: with so few faces it is far from
    // a true sphere, so only its bounds and form are checked.
    if (s.volume > 0.f) {
      const float v = SignedVolume(m);
      EXPECT_LE(v, s.volume * 1.0001f) << "a faceted shape sits inside the true one";
      // A 32-sided cylinder, for example, fills 32 / (2 pi) * sin(2 pi / 32) = 0.9936 of the round
      // one, inside its 1% tolerance.
      EXPECT_GE(v, s.volume * (1.f - s.volumeTolerance)) << "missing or flipped faces";
    }
  }
}

// The winding is what GL culls by: under a left-handed view and projection the
// faces that look at the camera must come out counter-clockwise on screen.
TEST(Primitives, FacesTowardTheCameraAreCounterClockwiseOnScreen) {
  const Vec3 eyes[] = {{0, 0, -4}, {3, 2, -4}, {-3, -2, 4}, {0.3f, 5, 0.2f}, {4, -1, 0.5f}};
  const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.f), 1.f, 0.1f, 100.f);
  for (const Shape& s : Shapes()) {
    const Mesh m = s.build();
    for (const Vec3& eye : eyes) {
      SCOPED_TRACE(s.name + " from (" + std::to_string(eye.x) + ", " + std::to_string(eye.y) + ", " +
                   std::to_string(eye.z) + ")");
      // Doubling the eye puts it at least 8 units away, beyond the reach of the largest shape. The
      // up vector must not be parallel to the view direction, and it is not for these eyes, even
      // the one almost overhead.
      const glm::mat4 vp = proj * glm::lookAtLH(eye * 2.f, Vec3(0.f), Vec3(0, 1, 0.01f));
      for (std::size_t t = 0; t < m.TriangleCount(); ++t) {
        Vec2 p[3];
        Vec3 centroid(0.f);
        for (int k = 0; k < 3; ++k) {
          const Vec3 w = m.Positions[m.Indices[t * 3 + k]];
          const glm::vec4 clip = vp * glm::vec4(w, 1.f);
          // All vertices lie in front of the camera, so w is positive. A negative w would mirror
          // the point and spoil the winding test.
          p[k] = Vec2(clip) / clip.w;
          centroid += w / 3.f;
        }
        const Vec3 toEye = glm::normalize(eye * 2.f - centroid);
        const float facing = glm::dot(m.FaceNormal(t), toEye);
        if (std::abs(facing) < 0.05f) continue;  // edge-on: too close to call
        const Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0];
        // Twice the signed area of the projected triangle, positive when it runs counter-clockwise
        // with y up.
        const float area = e1.x * e2.y - e1.y * e2.x;
        // Tested both ways: faces turned away must come out clockwise, or culling would keep them.
        ASSERT_EQ(area > 0.f, facing > 0.f) << "triangle " << t;
      }
    }
  }
}

TEST(Primitives, FlatShapesFaceTheirSideWithUvsUpright) {
  const Mesh quad = P::Quad({2, 1});
  ASSERT_EQ(quad.VertexCount(), 4u);
  for (std::size_t i = 0; i < quad.VertexCount(); ++i) {
    EXPECT_EQ(quad.Normals[i], Vec3(0, 0, -1));
    // Seen from -z, +x is to the right and +y up, so uv follows x and y.
    EXPECT_NEAR(quad.Uvs[i].x, quad.Positions[i].x / 2.f + 0.5f, 1e-6f);
    EXPECT_NEAR(quad.Uvs[i].y, quad.Positions[i].y + 0.5f, 1e-6f);
  }
  const Mesh plane = P::Plane({4, 2}, 4);
  // Four cells a side need 5 x 5 vertices and 4 x 4 x 2 triangles.
  EXPECT_EQ(plane.VertexCount(), 25u);
  EXPECT_EQ(plane.TriangleCount(), 32u);
  for (std::size_t i = 0; i < plane.VertexCount(); ++i) {
    EXPECT_EQ(plane.Normals[i], Vec3(0, 1, 0));
    EXPECT_NEAR(plane.Uvs[i].x, plane.Positions[i].x / 4.f + 0.5f, 1e-6f);
    EXPECT_NEAR(plane.Uvs[i].y, plane.Positions[i].z / 2.f + 0.5f, 1e-6f);
  }
  for (const Vec3& n : P::Box().Normals) {
    // A unit normal has an absolute sum of exactly 1 only along an axis; one averaged over an edge
    // would give about 1.41.
    EXPECT_EQ(glm::abs(n.x) + glm::abs(n.y) + glm::abs(n.z), 1.f) << "box faces are flat";
  }
}

TEST(Primitives, BadCountsAndSizesAreClampedWithAWarning) {
  // The capture has to exist before the builders run, since their warnings are what is checked.
  eng::LogCapture log;
  const Mesh sphere = P::Sphere(0.5f, 1, 2);
  EXPECT_TRUE(log.Contains("Primitives::Sphere: rings 1 is out of range 2..1024; using 2"));
  EXPECT_TRUE(log.Contains("Primitives::Sphere: segments 2 is out of range 3..1024; using 3"));
  ExpectWellFormed(sphere, true);
  EXPECT_EQ(sphere.TriangleCount(), 6u) << "two rings of three: all pole triangles";

  const Mesh capsule = P::Capsule(0.5f, 0.2f, 8);
  EXPECT_TRUE(log.Contains("Primitives::Capsule: height 0.2 is less than twice the radius 0.5; using 1"));
  EXPECT_NEAR(capsule.Bounds.Size().y, 1.f, 1e-5f) << "the height grows to two radii";

  const Mesh box = P::Box({-1, 2, 3});
  EXPECT_TRUE(log.Contains("Primitives::Box: negative size -1; using its magnitude"));
  ExpectWellFormed(box, true);
  EXPECT_NEAR(box.Bounds.Size().x, 1.f, 1e-6f);

  EXPECT_EQ(P::Cylinder(0.5f, 1.f, 100000).VertexCount(), P::Cylinder(0.5f, 1.f, 1024).VertexCount())
      << "huge counts are capped";
}

// Segments for a circle's size on screen: the chord error stays under the bound.
TEST(Primitives, CircleSegmentsFollowTheSizeOnScreen) {
  struct Case {
    float radiusPixels, errorPixels;
    int expected;
  };
  // The least count is pi / acos(1 - error / radius), rounded up to a multiple of 4 and kept
  // within 4..32. For 40 and 0.75 that is pi / 0.194 = 16.2, so 20; for 400 and 0.5 it is about
  // 63, so 32.
  const Case cases[] = {
      {0.f, 1.f, 4},     // nothing to draw
      {0.5f, 1.f, 4},    // smaller than the error
      {10.f, 1.f, 8},    // 7.0 needed, whole quarters
      {40.f, 0.75f, 20},  // 16.2 needed
      {400.f, 0.5f, 32},  // capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radiusPixels);
    const int n = P::CircleSegments(c.radiusPixels, c.errorPixels);
    EXPECT_EQ(n, c.expected);
    // The bound is not promised at the cap: radius 400 with 32 segments is off by about 1.9
    // pixels, not 0.5.
    if (n < 32 && c.radiusPixels > c.errorPixels) {
      EXPECT_LE(c.radiusPixels * (1.f - std::cos(kPi / static_cast<float>(n))), c.errorPixels);
    }
  }
}

TEST(Mesh, AppendMovesVerticesAndKeepsFacesOutwardUnderMirrorsAndStretch) {
  const Mesh sphere = P::Sphere(0.5f, 8, 12);
  // A plain move, a mirror and an uneven stretch. The mirror has a negative determinant and turns
  // the winding round, so Append has to reverse the index order; the stretch changes normal
  // lengths, so they must be made unit again.
  const glm::mat4 transforms[] = {
      glm::translate(glm::mat4(1.f), Vec3(3, 0, 0)),
      glm::scale(glm::translate(glm::mat4(1.f), Vec3(-3, 1, 0)), Vec3(-1, 1, 1)),
      glm::scale(glm::mat4(1.f), Vec3(3, 1, 0.5f)),
  };
  for (const glm::mat4& t : transforms) {
    Mesh m;
    m.Append(sphere, t);
    m.Append(sphere, t);  // the second copy's indices are shifted past the first
    ExpectWellFormed(m, true);
    EXPECT_EQ(m.TriangleCount(), 2 * sphere.TriangleCount());
    // Fails if the second copy still pointed at the first copy's vertices.
    EXPECT_EQ(*std::max_element(m.Indices.begin(), m.Indices.end()), m.VertexCount() - 1);
    // The sphere is centred on the origin, so its centre lands on the translation column whatever
    // the scale.
    EXPECT_NEAR(glm::distance(m.Bounds.Center(), Vec3(t[3])), 0.f, 1e-5f);
  }
}

TEST(MeshCache, SharesOneMeshPerKindAndParameters) {
  eng::MeshCache cache;
  const auto box = cache.Box();
  EXPECT_EQ(cache.Box(Vec3(1.f)), box);
  EXPECT_NE(cache.Box({1, 1, 2}), box);
  EXPECT_NE(cache.Cylinder(0.5f, 1.f, 16), cache.Cone(0.5f, 1.f, 16)) << "the kind counts in the key";
  EXPECT_NE(cache.RoundedBox(Vec3(1.f), 0.1f, 3), cache.RoundedBox(Vec3(1.f), 0.2f, 3));
  EXPECT_NE(cache.Sphere(0.5f, 8, 16), cache.Sphere(0.5f, 16, 8));
  EXPECT_EQ(cache.Plane({1, 0.f}, 2), cache.Plane({1, -0.f}, 2)) << "-0 and 0 build the same mesh";
  // Two boxes, a cylinder, a cone, two rounded boxes, two spheres and one plane; repeated requests
  // add nothing.
  EXPECT_EQ(cache.Size(), 9u);
  EXPECT_EQ(cache.Capsule()->TriangleCount(), P::Capsule().TriangleCount());

  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(box->TriangleCount(), 12u) << "holders keep their mesh past a clear";
  // The old mesh is still held by box, so its address cannot be reused and the comparison is
  // sound.
  EXPECT_NE(cache.Box(), box) << "a cleared cache builds anew";
}

}  // namespace
