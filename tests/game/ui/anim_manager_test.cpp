/*
 * Drives the unit animations one frame at a time and checks the scale, height and rotation they
 * leave on the child object holding the visuals. The fixture builds a unit with that child and
 * hands it to the component as its animation parent. Most tests start a motion, step frames until
 * its callback sets a flag or a known duration has passed, then compare the transform. Durations
 * are measured in game time, so the frame counts assume 60 frames per second.
 */
#include "game/ui/AnimManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "FeedbackFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace mk::test {
namespace {

class AnimManagerTest : public FeedbackTest {
 protected:
  AnimManagerTest() {
    // The scope holds back waking until the objects are wired, so animParent and the resting
    // height of 0.2 are in place when the component wakes.
    eng::BuildScope scope;
    unit = eng::CreateGameObject("unit");
    visuals = eng::CreateGameObject("visuals", &unit->GetTransform());
    visuals->GetTransform().SetLocalPosition({0.f, 0.2f, 0.f});
    anim = unit->AddComponent<AnimManager>();
    anim->animParent = visuals;
  }
  eng::Transform& V() { return visuals->GetTransform(); }
  // Steps frames until `done` or `limit` frames; the game seconds that took.
  float RunUntil(const bool& done, int limit = 120) {
    // `done` is taken by reference because a callback changes it while the loop runs; a copy would
    // never turn true. The limit of 120 frames, 2 s, keeps a callback that never comes from
    // hanging the test.
    const double start = eng::Time::Seconds();
    for (int i = 0; i < limit && !done; ++i) Frames(1);
    return static_cast<float>(eng::Time::Seconds() - start);
  }

  eng::GameObject* unit = nullptr;
  eng::GameObject* visuals = nullptr;
  AnimManager* anim = nullptr;
};

void ExpectVec(const eng::Vec3& a, const eng::Vec3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

bool IsIdentity(const eng::Quat& q) { return std::abs(std::abs(q.w) - 1.f) < 1e-4f; }

TEST_F(AnimManagerTest, ScaleUpAndPunchGrowsToTheRaisedScaleAndEndsThereAfterThePunch) {
  bool done = false;
  anim->ScaleUpAndPunch([&] { done = true; });
  Frames(3);  // 0.05 s to the raised scale
  ExpectVec(V().LocalScale(), eng::Vec3(1.25f), 1e-3f);
  EXPECT_FALSE(done);
  float peak = 0.f;
  // The clock is read as an absolute time, which works because nothing has run before the motion
  // starts. The callback is due at about 0.3 s: 0.05 s of growth and then the punch.
  while (!done && eng::Time::Seconds() < 1.0) {
    Frames(1);
    peak = std::max(peak, V().LocalScale().x);
  }
  ASSERT_TRUE(done);
  EXPECT_NEAR(eng::Time::Seconds(), 0.3, 0.04);
  EXPECT_GT(peak, 1.28f) << "punched past the raised scale";
  ExpectVec(V().LocalScale(), eng::Vec3(1.25f));
}

TEST_F(AnimManagerTest, MoveEndRestoresTheScaleInMoveTimeLessATenthAndCallsBackAsThePunchStarts) {
  V().SetLocalScale(eng::Vec3(1.25f));
  V().SetEulerAngles({0.f, 90.f, 30.f});
  bool done = false;
  // With a move time of 0.3 s the scale is restored in 0.3 - 0.1 = 0.2 s, which is when the
  // callback comes. The turn back to no rotation takes the whole 0.3 s, so it is still running
  // then.
  anim->MoveEnd(0.3f, [&] { done = true; });
  const float at = RunUntil(done);
  ASSERT_TRUE(done);
  EXPECT_NEAR(at, 0.2f, 1.5f * kFrame);
  ExpectVec(V().LocalScale(), eng::Vec3(1.f));  // the punch has not moved it yet
  float swing = 0.f;
  for (int i = 0; i < 18; ++i) {  // past 0.3 s of turning and 0.2 s of punch
    Frames(1);
    swing = std::max(swing, std::abs(V().LocalScale().x - 1.f));
  }
  EXPECT_GT(swing, 0.05f) << "the settle punch ran";
  EXPECT_TRUE(IsIdentity(V().Rotation()));
  ExpectVec(V().LocalScale(), eng::Vec3(1.f));
}

// Each hop starts at height 0.2 and must end at 0.7. The table holds what differs: when the
// callback comes, the scale left behind and whether the visuals spin.
TEST_F(AnimManagerTest, HopsRiseByHalfAUnitAndCallBackWhenTheirMotionEnds) {
  struct Case {
    const char* name;
    std::function<void(AnimManager&, AnimManager::Callback)> play;
    float endsAt;
    eng::Vec3 scaleAfter;
    bool spun;  // turned all the way round on each axis
  };
  const Case cases[] = {
      {"MoveYAndScale", [](AnimManager& a, auto fn) { a.LocalMoveYAndScale(fn); }, 0.25f, eng::Vec3(1.25f),
       false},
      {"MoveYAndPunch", [](AnimManager& a, auto fn) { a.LocalMoveYAndPunch(fn); }, 0.15f, eng::Vec3(1.f),
       false},
      {"MoveYAndRotate", [](AnimManager& a, auto fn) { a.LocalMoveYAndRotate(fn); }, 0.5f, eng::Vec3(1.f),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one object, so tweens left from the previous hop are killed before the pose
    // is reset; otherwise they could overwrite it.
    eng::Tween::Kill(V());
    V().SetLocalPosition({0.f, 0.2f, 0.f});
    V().SetLocalScale(eng::Vec3(1.f));
    V().SetLocalRotation(eng::Quat(1.f, 0.f, 0.f, 0.f));
    bool done = false;
    bool turned = false;
    c.play(*anim, [&] { done = true; });
    const double start = eng::Time::Seconds();
    while (!done && eng::Time::Seconds() - start < 1.0) {
      Frames(1);
      // A full turn starts and ends at the same rotation, so the end pose cannot tell a spin from
      // no motion. The rotation is therefore sampled on each frame.
      turned = turned || !IsIdentity(V().Rotation());
    }
    ASSERT_TRUE(done);
    EXPECT_NEAR(eng::Time::Seconds() - start, c.endsAt, 1.5f * kFrame);
    EXPECT_NEAR(V().LocalPosition().y, 0.7f, 1e-4f);
    ExpectVec(V().LocalScale(), c.scaleAfter, 1e-4f);
    EXPECT_EQ(turned, c.spun);
    EXPECT_TRUE(IsIdentity(V().Rotation()));
  }
  // The last hop left the visuals at 0.7. The reset has to find the original 0.2 again, not merely
  // drop by a fixed step from wherever they are.
  anim->ResetPositionY();
  Frames(16);
  EXPECT_NEAR(V().LocalPosition().y, 0.2f, 1e-5f);
}

TEST_F(AnimManagerTest, PunchScaleSettlesBackAndResetScaleCutsRunningMotionsShort) {
  anim->PunchScale();
  Frames(36);  // 0.3 s punch, then 0.25 s back to rest
  ExpectVec(V().LocalScale(), eng::Vec3(1.f));
  EXPECT_FALSE(eng::Tween::IsTweening(V()));

  anim->ScaleUpAndPunch();
  // Six frames are 0.1 s, past the 0.05 s of growth and into the punch, so the reset interrupts a
  // swinging scale.
  Frames(6);
  anim->ResetScale();
  float gap = std::abs(V().LocalScale().x - 1.f);
  for (int i = 0; i < 16; ++i) {
    Frames(1);
    const float now = std::abs(V().LocalScale().x - 1.f);
    // The distance to scale 1 may only shrink. A punch still running underneath would swing the
    // scale outwards again on some frame.
    EXPECT_LE(now, gap + 1e-6f) << "no punch left running";
    gap = now;
  }
  ExpectVec(V().LocalScale(), eng::Vec3(1.f));
}

TEST_F(AnimManagerTest, HighlightScaleStepsStraightTowardsTheRaisedScaleAtTenPerSecond) {
  // One frame has to pass first so that there is a frame time for the step to be based on.
  Frames(1);
  const float step = 10.f * kFrame;
  V().SetLocalScale({1.25f, 1.f, 1.f});
  anim->HighlightScale();
  // From (1.25, 1, 1) the way to the raised scale is (0, 0.25, 0.25), about 0.354 long. One step
  // covers 10 / 60 = 0.167 along that line, so y and z each gain 0.167 / √2 = 0.118. Two steps
  // cover 0.333, and the third is cut short at the target instead of overshooting.
  const float leg = step / std::sqrt(2.f);
  ExpectVec(V().LocalScale(), {1.25f, 1.f + leg, 1.f + leg});
  anim->HighlightScale();
  anim->HighlightScale();
  ExpectVec(V().LocalScale(), eng::Vec3(1.25f));  // arrives and stays
}

TEST_F(AnimManagerTest, ScaleDownAndDestroyShrinksAwayThenDestroysTheWholeUnit) {
  anim->PunchScale();
  Frames(3);
  // The raw pointers dangle once the unit is destroyed, so its end is observed through Refs, which
  // then test false.
  const eng::Ref<eng::GameObject> unitRef(unit), visualsRef(visuals);
  anim->ScaleDownAndDestroy();
  float last = V().LocalScale().x;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    ASSERT_TRUE(unitRef);
    // The punch started above must be stopped by the shrinking, or it could push the scale up
    // again between frames.
    EXPECT_LE(V().LocalScale().x, last + 1e-6f);
    last = V().LocalScale().x;
  }
  Frames(2);
  EXPECT_FALSE(unitRef);
  EXPECT_FALSE(visualsRef);
}

}  // namespace
}  // namespace mk::test
