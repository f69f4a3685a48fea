/*
 * Tests the sampled form of a curve: points with tangents and normals, looked up by distance along
 * the path. A VertexPath is built from a BezierPath and an optional matrix, and the tests then
 * only read it. Lengths and distances are those after the matrix is applied, and a distance beyond
 * an end is resolved by an end-of-path instruction, Loop when none is given. Straight paths give
 * answers that can be worked out by hand, while the flight arc is compared with the cubic itself.
 */
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/path/BezierPath.h"
#include "engine/path/CubicBezier.h"
#include "tests/engine/path/FlightArc.h"

namespace {

using eng::BezierPath;
using eng::EndOfPathInstruction;
using eng::PathSpace;
using eng::Vec3;
using eng::VertexPath;

void ExpectNear(const Vec3& got, const Vec3& want, float tol, const std::string& what) {
  EXPECT_LE(glm::distance(got, want), tol)
      << what << ": got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", "
      << want.y << ", " << want.z << ")";
}

// Takes vectors of any length but zero. Rounding can push the dot product of two unit vectors
// slightly past 1, where acos gives NaN, hence the clamp.
float AngleDegrees(const Vec3& a, const Vec3& b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)) * eng::kRad2Deg;
}

TEST(VertexPath, StraightPathEndsAndLengthInWorldSpace) {
  const VertexPath local{BezierPath()};
  EXPECT_NEAR(local.Length(), 4.f, 1e-4f);
  ExpectNear(local.GetPointAtDistance(0.f), {-2.f, 0.f, 0.f}, 1e-5f, "start");
  ExpectNear(local.GetPointAtDistance(local.Length()), {2.f, 0.f, 0.f}, 1e-5f, "end (Loop keeps the end)");

  // Scales first and then moves, so x = -2 becomes -2 x 2 + 1 = -3, x = 2 becomes 5, and the
  // length doubles to 8.
  const eng::Mat4 m = glm::scale(glm::translate(eng::Mat4(1.f), Vec3(1.f, 2.f, 3.f)), Vec3(2.f));
  const VertexPath world(BezierPath(), m);
  EXPECT_NEAR(world.Length(), 8.f, 1e-4f);
  ExpectNear(world.GetPoint(0), {-3.f, 2.f, 3.f}, 1e-5f, "start mapped");
  ExpectNear(world.GetPoint(world.NumPoints() - 1), {5.f, 2.f, 3.f}, 1e-5f, "end mapped");
}

TEST(VertexPath, EndOfPathInstructions) {
  // Length 4 along x from -2: a distance d sits at x = -2 + d.
  const VertexPath path{BezierPath()};
  struct Case {
    float distance;
    EndOfPathInstruction end;
    float x;
  };
  // Loop takes the remainder by 4: 5 becomes 1 and -1 becomes 3. Reverse runs there and back over
  // 8: 5 becomes 8 - 5 = 3, and 9 becomes 1. Loop at 8 reads the start, although a distance of
  // exactly one length reads the end.
  const Case cases[] = {
      {2.f, EndOfPathInstruction::Loop, 0.f},      {5.f, EndOfPathInstruction::Loop, -1.f},
      {-1.f, EndOfPathInstruction::Loop, 1.f},     {8.f, EndOfPathInstruction::Loop, -2.f},
      {5.f, EndOfPathInstruction::Reverse, 1.f},   {9.f, EndOfPathInstruction::Reverse, -1.f},
      {-1.f, EndOfPathInstruction::Reverse, -1.f}, {4.f, EndOfPathInstruction::Reverse, 2.f},
      {5.f, EndOfPathInstruction::Stop, 2.f},      {-1.f, EndOfPathInstruction::Stop, -2.f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(path.GetPointAtDistance(c.distance, c.end).x, c.x, 1e-4f)
        << "d=" << c.distance << " end=" << static_cast<int>(c.end);
}

TEST(VertexPath, ArcIsSampledWithinAHundredth) {
  // The control length is 0.5 x 20 = 10, so both inner controls meet at (10, 10, 0) and the top of
  // the arc is at (10, 7.5, 0).
  const BezierPath bezier = pathtest::FlightArc({0.f, 0.f, 0.f}, {20.f, 0.f, 0.f});
  const VertexPath path(bezier);
  const eng::CubicPoints c = bezier.GetPointsInSegment(0);

  // Summed in double, since adding 20000 tiny chords in float would lose digits that matter
  // against a tolerance of 0.01.
  double reference = 0;
  const int steps = 20000;
  for (int i = 0; i < steps; ++i)
    reference +=
        glm::distance(eng::EvaluateCubic(c, float(i) / steps), eng::EvaluateCubic(c, float(i + 1) / steps));
  EXPECT_NEAR(path.Length(), reference, 0.01);
  // Accuracy alone could be bought with endless samples, so their number is bounded too.
  EXPECT_LT(path.NumPoints(), 1000) << "sampling should not run away";

  // A matching length doesn't prove a matching shape, so this takes the largest gap from points on
  // the true curve to the sampled path.
  float worst = 0.f;
  for (int i = 0; i <= 1000; ++i) {
    const Vec3 onCurve = eng::EvaluateCubic(c, float(i) / 1000.f);
    worst = std::max(worst, glm::distance(onCurve, path.GetClosestPointOnPath(onCurve)));
  }
  EXPECT_LT(worst, 0.01f);
}

TEST(VertexPath, ClosestDistanceOfAPathPointIsItsDistance) {
  const VertexPath path(pathtest::FlightArc({0.f, 0.f, 0.f}, {20.f, 0.f, 0.f}));
  for (float d = 0.f; d <= path.Length(); d += path.Length() / 37.f)
    EXPECT_NEAR(path.GetClosestDistanceAlongPath(path.GetPointAtDistance(d)), d, 1e-3f) << d;
  // Off the path: above the top, and beyond the start.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({10.f, 20.f, 0.f}), path.Length() / 2.f, 0.01f);
  // The offset of 3 in z lies square to the arc's plane, so it drops out and the top is still the
  // nearest point.
  ExpectNear(path.GetClosestPointOnPath({10.f, 20.f, 3.f}), {10.f, 7.5f, 0.f}, 0.01f,
             "closest to a point above");
  // The arc leaves the start along (1, 1, 0) and this point lies behind it, so the result is held
  // at the start and is exactly 0.
  EXPECT_EQ(path.GetClosestDistanceAlongPath({-5.f, -1.f, 0.f}), 0.f);
}

TEST(VertexPath, RotationLooksAlongTheTangentWithTheNormalAsUp) {
  const VertexPath path(pathtest::FlightArc({0.f, 0.f, 0.f}, {0.f, 0.f, 20.f}));
  const float h = 0.05f;
  // Starting and stopping h from the ends keeps d - h and d + h on the path; past an end they
  // would loop round and the chord would join opposite ends.
  for (float d = h; d < path.Length() - h; d += path.Length() / 23.f) {
    const Vec3 dir = path.GetDirectionAtDistance(d);
    const Vec3 chord = path.GetPointAtDistance(d + h) - path.GetPointAtDistance(d - h);
    EXPECT_LT(AngleDegrees(dir, chord), 1.f) << d;
    const eng::Quat q = path.GetRotationAtDistance(d);
    ExpectNear(q * eng::Vectors::Forward, dir, 1e-4f, "faces along the path");
    ExpectNear(q * eng::Vectors::Up, path.GetNormalAtDistance(d), 1e-4f, "up is the normal");
    // Forward and up are square to each other, so one rotation can match both the direction and
    // the normal only if those two are square as well.
    EXPECT_NEAR(glm::dot(path.GetNormalAtDistance(d), dir), 0.f, 1e-4f);
  }
  // Angle 90 on a level flight: up at the top, still facing forward there.
  ExpectNear(path.GetNormalAtDistance(path.Length() / 2.f), eng::Vectors::Up, 1e-3f, "normal at the top");
  ExpectNear(path.GetDirectionAtDistance(path.Length() / 2.f), eng::Vectors::Forward, 1e-3f,
             "heading at the top");
}

TEST(VertexPath, NormalsFollowTheSpaceAngleAndFlip) {
  struct Case {
    PathSpace space;
    float angle;
    bool flip;
    Vec3 normal;  // of a path heading +x
  };
  // The angle turns the normal about the heading: in Xz, 0, 90 and 180 give -z, +y and +z.
  // Flipping then negates the result, so 90 flipped points down. Xy starts from +y instead.
  const Case cases[] = {
      {PathSpace::Xz, 0.f, false, {0.f, 0.f, -1.f}},  {PathSpace::Xz, 90.f, false, {0.f, 1.f, 0.f}},
      {PathSpace::Xz, 90.f, true, {0.f, -1.f, 0.f}},  {PathSpace::Xz, 180.f, false, {0.f, 0.f, 1.f}},
      {PathSpace::Xyz, 90.f, false, {0.f, 1.f, 0.f}}, {PathSpace::Xy, 0.f, false, {0.f, 1.f, 0.f}},
      {PathSpace::Xy, 0.f, true, {0.f, -1.f, 0.f}},
  };
  for (const Case& c : cases) {
    BezierPath bezier({{0.f, 0.f, 0.f}, {3.f, 0.f, 0.f}, {6.f, 0.f, 0.f}}, false, c.space);
    bezier.SetGlobalNormalsAngle(c.angle);
    bezier.SetFlipNormals(c.flip);
    const VertexPath path(bezier);
    // The start, a point inside and the very end, as the path is 6 long.
    for (float d : {0.f, 2.f, 6.f})
      ExpectNear(path.GetNormalAtDistance(d), c.normal, 1e-4f,
                 "space " + std::to_string(int(c.space)) + " angle " + std::to_string(c.angle) + " d " +
                     std::to_string(d));
  }

  // The holder's rotation turns the plane, and the normals with it.
  BezierPath bezier({{0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}}, false, PathSpace::Xz);
  bezier.SetGlobalNormalsAngle(90.f);
  // A quarter turn about x leaves the +x heading alone and takes +y to +z, so only the normal
  // changes.
  const VertexPath tilted(bezier, glm::mat4_cast(glm::angleAxis(eng::kPi / 2.f, eng::Vectors::Right)));
  ExpectNear(tilted.GetNormalAtDistance(3.f), Vec3(0.f, 0.f, 1.f), 1e-4f, "normal follows the tilted plane");
}

TEST(VertexPath, ClosedLoopNormalsMeetAtTheSeam) {
  // Not flat, so the frames pick up a twist going round.
  BezierPath bezier({{0.f, 0.f, 0.f}, {5.f, 3.f, 1.f}, {7.f, -1.f, 6.f}, {1.f, 4.f, 5.f}, {-2.f, 1.f, 2.f}},
                    true);
  const VertexPath path(bezier);
  EXPECT_TRUE(path.IsClosed());
  ExpectNear(path.GetPointAtDistance(path.Length()), path.GetPointAtDistance(0.f), 1e-4f, "loop closes");
  // No jump anywhere, the seam included.
  float worstTurn = 0.f;
  for (int i = 1; i < path.NumPoints(); ++i)
    worstTurn = std::max(worstTurn, AngleDegrees(path.GetNormal(i - 1), path.GetNormal(i)));
  EXPECT_LT(worstTurn, 5.f);
  // Evening out the twist must not stretch a normal or tip it off square to its tangent, because
  // rotations are built from the pair.
  for (int i = 0; i < path.NumPoints(); ++i) {
    EXPECT_NEAR(glm::length(path.GetNormal(i)), 1.f, 1e-4f) << i;
    EXPECT_NEAR(glm::dot(path.GetNormal(i), path.GetTangent(i)), 0.f, 1e-4f) << i;
  }
  // Walking on past the end carries on round.
  ExpectNear(path.GetPointAtDistance(path.Length() + 1.f), path.GetPointAtDistance(1.f), 1e-3f, "loop wraps");
}

TEST(VertexPath, DegenerateInputStaysFinite) {
  eng::LogCapture capture;
  // Both anchors coincide, so there is no length to divide by and no tangent to normalize.
  // Directions and normals must still be unit vectors, and any distance must read the one point
  // there is.
  const VertexPath dot(BezierPath({{1.f, 1.f, 1.f}, {1.f, 1.f, 1.f}}));
  EXPECT_EQ(dot.Length(), 0.f);
  ExpectNear(dot.GetPointAtDistance(5.f, EndOfPathInstruction::Reverse), {1.f, 1.f, 1.f}, 0.f,
             "zero-length path");
  EXPECT_NEAR(glm::length(dot.GetDirectionAtDistance(0.f)), 1.f, 1e-5f);
  EXPECT_NEAR(glm::length(dot.GetNormalAtDistance(0.f)), 1.f, 1e-5f);

  // A control sitting on its anchor: the curve still leaves towards the next control.
  BezierPath cusp({{0.f, 0.f, 0.f}, {4.f, 0.f, 0.f}});
  cusp.SetControlPointMode(eng::ControlPointMode::Free);
  cusp.MovePoint(1, {0.f, 0.f, 0.f});
  cusp.MovePoint(2, {0.f, 4.f, 0.f});
  const VertexPath path(cusp);
  // The derivative at the start is 3 x (control 1 - anchor 0), which is zero here, so the
  // direction has to come from the next control at (0, 4, 0), which is +y.
  ExpectNear(path.GetDirectionAtDistance(0.f), eng::Vectors::Up, 1e-2f, "leaves towards the second control");

  ExpectNear(path.GetPointAtDistance(std::nanf("")), path.GetPoint(0), 0.f, "a NaN distance reads the start");
  // The capture spans the whole test: the zero-length path, the cusp and the NaN read log one line
  // between them.
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
