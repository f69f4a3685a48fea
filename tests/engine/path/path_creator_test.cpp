/*
 * Covers the component that puts an editable path on a game object and hands out its world-space
 * samples. The path is edited in the holder's local space; GetVertexPath then reflects both path
 * edits and holder moves without being told. Listeners of PathUpdated hear of a change only
 * through NotifyPathModified or ResetPath. The Engine is created first in each test, before any
 * game object.
 */
#include "engine/path/PathCreator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "tests/engine/path/FlightArc.h"

namespace {

using eng::EndOfPathInstruction;
using eng::PathCreator;
using eng::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want, float tol, const char* what) {
  EXPECT_LE(glm::distance(got, want), tol)
      << what << ": got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", "
      << want.y << ", " << want.z << ")";
}

// The game's flight: a holder somewhere in the scene, start and end given in world space.
TEST(PathCreator, FlightArcRisesSevenAndAHalf) {
  eng::Engine engine;
  auto* holder = eng::CreateGameObject("flight");
  holder->GetTransform().SetPosition({5.f, 1.f, -3.f});
  auto* creator = holder->AddComponent<PathCreator>();
  const Vec3 start(-4.f, 2.f, 0.f), end(12.f, 2.f, 12.f);  // 20 apart, same height

  creator->ResetPath();
  const eng::Transform& t = holder->GetTransform();
  // The path lives in the holder's space, so the world ends are converted first and sampling maps
  // them back. Passed as they are, they would come out shifted by the holder's (5, 1, -3). The
  // holder has no scale, so the lift of 10 is also 10 in the world.
  pathtest::ShapeFlightArc(creator->Path(), t.InverseTransformPoint(start), t.InverseTransformPoint(end));
  creator->NotifyPathModified();
  const eng::VertexPath& path = creator->GetVertexPath();

  float top = -1e9f;
  for (const Vec3& p : path.Points()) top = std::max(top, p.y);
  // Both inner controls are 10 above the ends, so the height at t is 30t(1 - t), which peaks at t
  // = 0.5 with 7.5.
  EXPECT_NEAR(top - start.y, 7.5f, 0.01f);
  // The arc is symmetric, so half its length falls on the middle of the curve.
  ExpectNear(path.GetPointAtDistance(path.Length() / 2.f), (start + end) / 2.f + Vec3(0.f, 7.5f, 0.f), 0.01f,
             "the middle is the top");

  ExpectNear(path.GetPointAtDistance(0.f), start, 1e-4f, "start");
  ExpectNear(path.GetPointAtDistance(path.Length(), EndOfPathInstruction::Stop), end, 1e-4f, "end");
  ExpectNear(path.GetPointAtDistance(path.Length() + 3.f, EndOfPathInstruction::Stop), end, 1e-4f,
             "Stop holds");
  ExpectNear(path.GetPointAtDistance(path.Length() + 3.f, EndOfPathInstruction::Loop),
             path.GetPointAtDistance(3.f), 1e-4f, "Loop starts over");
  ExpectNear(path.GetPointAtDistance(path.Length() + 3.f, EndOfPathInstruction::Reverse),
             path.GetPointAtDistance(path.Length() - 3.f), 1e-4f, "Reverse comes back");

  // Each distance is more than 0.05 from both ends, so the two points taken around it below stay
  // on the path and give its heading without wrapping.
  for (const float d : {1.f, 7.f, path.Length() / 2.f, path.Length() - 2.f}) {
    EXPECT_NEAR(path.GetClosestDistanceAlongPath(path.GetPointAtDistance(d)), d, 1e-3f);
    const Vec3 ahead = path.GetPointAtDistance(d + 0.05f) - path.GetPointAtDistance(d - 0.05f);
    ExpectNear(path.GetRotationAtDistance(d) * eng::Vectors::Forward, glm::normalize(ahead), 2e-3f,
               "rotation faces along the path");
  }
  // Angle 90: the flier's up is the sky at the top of the arc.
  ExpectNear(path.GetRotationAtDistance(path.Length() / 2.f) * eng::Vectors::Up, eng::Vectors::Up, 1e-3f,
             "up at the top");
}

TEST(PathCreator, VertexPathFollowsPathAndHolderChanges) {
  eng::Engine engine;
  auto* holder = eng::CreateGameObject("holder");
  auto* creator = holder->AddComponent<PathCreator>();
  int updates = 0;
  auto sub = creator->PathUpdated.Subscribe([&] { ++updates; });

  ExpectNear(creator->GetVertexPath().GetPoint(0), {-2.f, 0.f, 0.f}, 1e-5f, "starts as a fresh path");
  // The address of the sample buffer is kept to see whether a second call hands back the same
  // samples.
  const Vec3* samples = creator->GetVertexPath().Points().data();
  EXPECT_EQ(creator->GetVertexPath().Points().data(), samples) << "nothing changed: no resample";

  holder->GetTransform().SetPosition({0.f, 5.f, 0.f});
  ExpectNear(creator->GetVertexPath().GetPoint(0), {-2.f, 5.f, 0.f}, 1e-5f, "holder moved");

  creator->Path().MovePoint(0, {-6.f, 0.f, 0.f});
  ExpectNear(creator->GetVertexPath().GetPoint(0), {-6.f, 5.f, 0.f}, 1e-5f, "path edited");
  // The edit moved the start to x = -6 and the other end is still at 2, hence 8.
  EXPECT_NEAR(creator->GetVertexPath().Length(), 8.f, 1e-3f);
  EXPECT_EQ(updates, 0) << "edits are announced by NotifyPathModified only";
  creator->NotifyPathModified();
  EXPECT_EQ(updates, 1);

  creator->ResetPath();
  // ResetPath announces itself, so the count goes up with no NotifyPathModified call.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(creator->Path().NumPoints(), 4);
  // Only the path is reset: the y of 5 still comes from the holder.
  ExpectNear(creator->GetVertexPath().GetPoint(0), {-2.f, 5.f, 0.f}, 1e-5f, "reset to a fresh path");
}

}  // namespace
