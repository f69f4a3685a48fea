// Flights: the arched two-point curve and the follower that steps along it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/path/PathCreator.h"
#include "engine/time/Time.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"

namespace mk {
namespace {

// Writes down where its object stands at the start of every physics step.
class StepRecorder : public eng::Component {
 public:
  void FixedUpdate() override { positions.push_back(GetTransform().Position()); }
  std::vector<eng::Vec3> positions;
};

class FlightTest : public ::testing::Test {
 protected:
  ABPathMaker* Path(eng::Vec3 from, eng::Vec3 to) {
    eng::GameObject* go = PrefabCreatorScript::Create(ObjectTemplateRef{"ABPathMaker"});
    auto* maker = go->GetComponent<ABPathMaker>();
    maker->SetPosition({from, to});
    return maker;
  }
  eng::Engine engine;
};

TEST_F(FlightTest, TwoPointCurveIsOneSegmentArchingAboutSevenAndAHalfAbove) {
  ABPathMaker* maker = Path({0.f, 1.f, 0.f}, {8.f, 1.f, 6.f});
  const eng::BezierPath& curve = maker->pathHolder->Path();
  ASSERT_EQ(curve.NumPoints(), 4);
  EXPECT_EQ(curve.GetPoint(0), eng::Vec3(0.f, 1.f, 0.f));
  EXPECT_EQ(curve.GetPoint(3), eng::Vec3(8.f, 1.f, 6.f));
  EXPECT_FLOAT_EQ(curve.GetPoint(1).y, 11.f);
  EXPECT_FLOAT_EQ(curve.GetPoint(2).y, 11.f);
  EXPECT_EQ(curve.ControlMode(), eng::ControlPointMode::Free);
  EXPECT_FLOAT_EQ(curve.GlobalNormalsAngle(), 90.f);

  const eng::VertexPath& samples = maker->pathHolder->GetVertexPath();
  float top = -1e9f;
  for (const eng::Vec3& p : samples.Points()) top = std::max(top, p.y);
  EXPECT_NEAR(top - 1.f, 7.5f, 0.02f);
  const eng::Vec3 middle =
      samples.GetPointAtDistance(samples.Length() * 0.5f, eng::EndOfPathInstruction::Stop);
  EXPECT_NEAR(middle.x, 4.f, 0.05f);
  EXPECT_NEAR(middle.z, 3.f, 0.05f);
}

TEST_F(FlightTest, FollowerClosesFourFifthsOfTheGapEachStepAndReportsWhenTheDistanceEnds) {
  ABPathMaker* maker = Path({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f});
  eng::GameObject* flier = eng::CreateGameObject("flier");
  auto* follower = flier->AddComponent<ABPathFollower>();
  auto* steps = flier->AddComponent<StepRecorder>();
  follower->SetPath(maker->pathHolder.Get());
  EXPECT_EQ(flier->GetTransform().Position(), eng::Vec3(0.f));
  EXPECT_FLOAT_EQ(follower->DistanceTravelled(), 0.f);
  follower->SetSpeed(40.f);

  int completions = 0;
  float travelledAtEnd = -1.f;
  std::size_t stepsAtEnd = 0;
  eng::Vec3 whereAtEnd{0.f};
  eng::Subscription done = follower->PathCompleted.Subscribe([&](eng::GameObject* go) {
    EXPECT_EQ(go, flier);
    ++completions;
    travelledAtEnd = follower->DistanceTravelled();
    whereAtEnd = go->GetTransform().Position();
    stepsAtEnd = steps->positions.size();
  });
  ASSERT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
  follower->StartRoutine(follower->MoveToPositionIe());  // the first step runs at once
  engine.RunFrames(120);

  const eng::VertexPath& path = maker->pathHolder->GetVertexPath();
  const float perStep = 40.f * 0.02f;
  const int expectedSteps = static_cast<int>(std::ceil(path.Length() / perStep));
  ASSERT_GE(steps->positions.size(), 3u);
  // positions[k] is where step k + 1 left the object.
  for (int k = 0; k + 1 < 4; ++k) {
    const eng::Vec3 before = steps->positions[static_cast<std::size_t>(k)];
    const eng::Vec3 point =
        path.GetPointAtDistance(perStep * static_cast<float>(k + 2), eng::EndOfPathInstruction::Stop);
    const eng::Vec3 after = steps->positions[static_cast<std::size_t>(k + 1)];
    EXPECT_NEAR(glm::distance(after, before + 0.8f * (point - before)), 0.f, 1e-3f) << k;
  }
  EXPECT_EQ(completions, 1);
  EXPECT_GE(travelledAtEnd, path.Length());  // read before the reset below
  // The object trails its path point: near the end anchor, not on it.
  EXPECT_GT(glm::distance(whereAtEnd, eng::Vec3(10.f, 0.f, 0.f)), 1e-4f);
  EXPECT_LT(glm::distance(whereAtEnd, eng::Vec3(10.f, 0.f, 0.f)), 0.2f);
  // One step at the start, one per physics step after it; the report comes the step after the last.
  EXPECT_EQ(stepsAtEnd, static_cast<std::size_t>(expectedSteps));
  EXPECT_EQ(follower->TargetCount(), 1);
  EXPECT_FLOAT_EQ(follower->DistanceTravelled(), 0.f);
}

TEST_F(FlightTest, ASecondFlightStartsFromTheFirstAnchorOfItsNewCurve) {
  eng::GameObject* flier = eng::CreateGameObject("flier");
  auto* follower = flier->AddComponent<ABPathFollower>();
  follower->SetSpeed(40.f);
  int completions = 0;
  eng::Subscription done = follower->PathCompleted.Subscribe([&](eng::GameObject*) { ++completions; });

  const eng::Vec3 ends[] = {{6.f, 0.f, 0.f}, {6.f, 0.f, 8.f}};
  eng::Vec3 from{0.f};
  for (const eng::Vec3& to : ends) {
    ABPathMaker* maker = Path(from, to);
    follower->SetPath(maker->pathHolder.Get());
    EXPECT_EQ(flier->GetTransform().Position(), from);
    follower->StartRoutine(follower->MoveToPositionIe());
    engine.RunFrames(90);
    EXPECT_LT(glm::distance(flier->GetTransform().Position(), to), 0.2f);
    from = to;
  }
  EXPECT_EQ(completions, 2);
}

TEST_F(FlightTest, AProjectileWiredToItsPathFliesOnItsFirstFrameAndFollowsPathChanges) {
  ABPathMaker* maker = Path({0.f, 0.f, 0.f}, {12.f, 0.f, 0.f});
  eng::GameObject* shot = nullptr;
  ABPathFollower* follower = nullptr;
  {
    eng::BuildScope wiring;  // wired before it wakes, as a template does
    shot = eng::CreateGameObject("shot");
    follower = shot->AddComponent<ABPathFollower>();
    follower->pathHolder = maker->pathHolder;
    follower->otoStart = true;
    follower->SetSpeed(30.f);
  }
  EXPECT_EQ(shot->GetTransform().Position(), eng::Vec3(0.f));  // put on the first anchor when woken

  // A change to the curve re-reads how far along it the object stands.
  shot->GetTransform().SetPosition({12.f, 0.f, 0.f});
  maker->pathHolder->NotifyPathModified();
  EXPECT_NEAR(follower->DistanceTravelled(), maker->pathHolder->GetVertexPath().Length(), 1e-3f);
  shot->GetTransform().SetPosition({0.f, 0.f, 0.f});
  maker->pathHolder->NotifyPathModified();
  EXPECT_FLOAT_EQ(follower->DistanceTravelled(), 0.f);

  int completions = 0;
  eng::Subscription done = follower->PathCompleted.Subscribe([&](eng::GameObject*) { ++completions; });
  engine.RunFrames(120);
  EXPECT_EQ(completions, 1);
  // At 30 a step moves 60 % of the gap, so it trails further than a tap move.
  EXPECT_LT(glm::distance(shot->GetTransform().Position(), eng::Vec3(12.f, 0.f, 0.f)), 0.5f);
}

}  // namespace
}  // namespace mk
