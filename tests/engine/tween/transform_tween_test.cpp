/*
 * Runs the transform tweens for a counted number of frames and compares position, rotation and
 * scale with values worked out by hand. Half a second is 30 frames, so frame 15 is half way. Most
 * tests stop once in the middle, with a tolerance, and once at the end, where many compare exactly
 * because a tween must land on its target without leftover rounding. Punches and shakes have to
 * return to the value they started from.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {
using eng::Ease;
using eng::Tween;
using eng::Vec3;

TEST_F(TweenTest, MoveAndScaleAtKnownFrames) {
  tr.SetPosition({1.f, 2.f, 3.f});
  std::int64_t completedAt = 0;
  Tween::Move(tr, {7.f, 2.f, 3.f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    completedAt = eng::Time::FrameCount();
  });
  Tween::Scale(tr, 3.f, 0.5f);  // default OutQuad
  Frames(15);
  ExpectNear(tr.Position(), {4.f, 2.f, 3.f});
  // OutQuad gives 0.75 at half time, so a scale going from 1 to 3 has reached 2.5.
  ExpectNear(tr.LocalScale(), Vec3(1.f + 2.f * 0.75f));
  Frames(14);
  // At frame 29 the move must still be running; together with the check at frame 30 this pins
  // completion to a single frame.
  EXPECT_EQ(completedAt, 0);
  Frames(1);
  EXPECT_EQ(completedAt, 30);
  EXPECT_EQ(tr.Position(), Vec3(7.f, 2.f, 3.f));  // exactly
  EXPECT_EQ(tr.LocalScale(), Vec3(3.f));
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAParent) {
  eng::GameObject* parent = eng::CreateGameObject("parent");
  parent->GetTransform().SetPosition({10.f, 0.f, 0.f});
  tr.SetParent(&parent->GetTransform(), false);
  eng::GameObject* other = eng::CreateGameObject("other", &parent->GetTransform());
  Tween::Move(tr, {0.f, 5.f, 0.f}, 0.1f);
  Tween::LocalMove(other->GetTransform(), {0.f, 5.f, 0.f}, 0.1f);
  Frames(6);
  // Move aims at a world position, so the parent's offset of 10 is cancelled out. LocalMove aims
  // relative to the parent, so the same target ends at x = 10 in the world.
  ExpectNear(tr.Position(), {0.f, 5.f, 0.f});
  ExpectNear(other->GetTransform().Position(), {10.f, 5.f, 0.f});
}

// One-axis moves leave the other axes to whoever else moves them.
TEST_F(TweenTest, AxisMovesShareATransform) {
  Tween::MoveX(tr, 4.f, 0.5f).SetEase(Ease::Linear);
  Tween::LocalMoveY(tr, -2.f, 0.25f).SetEase(Ease::Linear);
  Frames(15);
  ExpectNear(tr.Position(), {2.f, -2.f, 0.f});
  // Writes z by hand while MoveX is still running. If MoveX wrote back a whole position read at
  // its start, the 9 would be lost.
  tr.SetLocalPosition({tr.LocalPosition().x, tr.LocalPosition().y, 9.f});
  Frames(15);
  ExpectNear(tr.Position(), {4.f, -2.f, 9.f});
}

TEST_F(TweenTest, RotateGoesTheShortWay) {
  // 270 degrees is the same rotation as -90, which is the nearer way from 0.
  Tween::Rotate(tr, {0.f, 270.f, 0.f}, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  // Half way on the 90 degree path through -45, not 135 on the long one.
  ExpectSameRotation(tr.Rotation(), eng::Euler({0.f, -45.f, 0.f}));
  Frames(15);
  ExpectSameRotation(tr.Rotation(), eng::Euler({0.f, 270.f, 0.f}), 1e-6f);
}

TEST_F(TweenTest, LocalRotateIsRelativeToTheParent) {
  eng::GameObject* parent = eng::CreateGameObject("parent");
  parent->GetTransform().SetRotation(eng::Euler({0.f, 90.f, 0.f}));
  tr.SetParent(&parent->GetTransform(), false);
  Tween::LocalRotate(tr, {30.f, 0.f, 0.f}, 0.2f);
  Frames(12);
  ExpectSameRotation(tr.LocalRotation(), eng::Euler({30.f, 0.f, 0.f}));
  // The world rotation is the parent's times the local one; the order matters because rotations do
  // not commute.
  ExpectSameRotation(tr.Rotation(), eng::Euler({0.f, 90.f, 0.f}) * eng::Euler({30.f, 0.f, 0.f}));
}

TEST_F(TweenTest, RotateBySpinsPastWholeTurns) {
  struct Case {
    eng::RotateMode mode;
    Vec3 degrees;
    eng::Quat quarterWay;
  };
  const eng::Quat start = eng::Euler({20.f, 0.f, 0.f});
  // Frame 6 of 24 is a quarter of the way, so 360 becomes 90 and 720 becomes 180. World turns
  // multiply on the left of the start, local turns on the right, and EulerAdd adds to the angles
  // themselves, giving (20, 0, 90). Whole turns bring each case back to the start.
  const Case cases[] = {
      {eng::RotateMode::WorldAxisAdd, {360.f, 360.f, 360.f}, eng::Euler({90.f, 90.f, 90.f}) * start},
      {eng::RotateMode::LocalAxisAdd, {0.f, 720.f, 0.f}, start * eng::Euler({0.f, 180.f, 0.f})},
      {eng::RotateMode::EulerAdd, {0.f, 0.f, 360.f}, eng::Euler({20.f, 0.f, 90.f})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    tr.SetRotation(start);
    Tween::RotateBy(tr, c.degrees, 0.4f, c.mode).SetEase(Ease::Linear);
    Frames(6);
    ExpectSameRotation(tr.Rotation(), c.quarterWay);
    Frames(18);
    ExpectSameRotation(tr.Rotation(), start, 1e-6f);
  }
}

TEST_F(TweenTest, PunchesSwingAndEndExactlyWhereTheyStarted) {
  struct Case {
    float elasticity;
    bool swingsBack;
  };
  // With elasticity 1 the punch swings past rest to the other side; with 0 it stays on the side it
  // was thrown to.
  for (const Case c : {Case{1.f, true}, Case{0.f, false}}) {
    SCOPED_TRACE(c.elasticity);
    tr.SetLocalScale({1.f, 2.f, 1.f});
    Tween::PunchScale(tr, {0.25f, 0.25f, 0.25f}, 0.25f, 10, c.elasticity);
    float high = 0.f, low = 0.f;
    // A 0.25 s punch lasts 15 frames: 14 are sampled here and the last must land exactly on the
    // old scale.
    for (int f = 0; f < 14; ++f) {
      Frames(1);
      // The x scale rests at 1, so subtracting 1 leaves the punch's own offset. Since low starts
      // at 0, it stays 0 unless the scale dips below rest.
      high = std::max(high, tr.LocalScale().x - 1.f);
      low = std::min(low, tr.LocalScale().x - 1.f);
    }
    EXPECT_GT(high, 0.15f);
    if (c.swingsBack)
      EXPECT_LT(low, -0.05f);
    else
      EXPECT_EQ(low, 0.f);
    Frames(1);
    EXPECT_EQ(tr.LocalScale(), Vec3(1.f, 2.f, 1.f));
  }
  tr.SetLocalPosition({3.f, 0.f, 0.f});
  tr.SetLocalRotation(eng::Euler({0.f, 10.f, 0.f}));
  const eng::Quat rotation = tr.LocalRotation();
  // Position and rotation are punched together, and each must return to its own start at frame 18.
  Tween::PunchPosition(tr, {0.f, 1.f, 0.f}, 0.3f, 5, 0.5f);
  Tween::PunchRotation(tr, {0.f, 0.f, 30.f}, 0.3f);
  float high = 0.f;
  for (int f = 0; f < 17; ++f) {
    Frames(1);
    high = std::max(high, tr.LocalPosition().y);
  }
  EXPECT_GT(high, 0.5f);
  EXPECT_NE(tr.LocalRotation(), rotation);
  Frames(1);
  EXPECT_EQ(tr.LocalPosition(), Vec3(3.f, 0.f, 0.f));
  EXPECT_EQ(tr.LocalRotation(), rotation);
}

TEST_F(TweenTest, ShakesMoveAndEndExactlyWhereTheyStarted) {
  tr.SetLocalPosition({1.f, 1.f, 1.f});
  tr.SetLocalScale(Vec3(2.f));
  const eng::Quat rotation = tr.LocalRotation();
  Tween::ShakePosition(tr, 0.5f, Vec3(1.f, 0.f, 0.f), 10, 0.f, true);
  // Over by frame 6, so the check at frame 30 also shows that nothing moves the scale afterwards.
  Tween::ShakeScale(tr, 0.1f, /*strength*/ 0.5f, /*vibrato*/ 1, /*randomness*/ 0, /*fadeOut*/ true);
  Tween::ShakeRotation(tr, 0.5f, 20.f);
  float spread = 0.f;
  for (int f = 0; f < 29; ++f) {
    Frames(1);
    // The largest distance from rest is kept because the shake may swing either way.
    spread = std::max(spread, std::abs(tr.LocalPosition().x - 1.f));
    EXPECT_EQ(tr.LocalPosition().y, 1.f);  // strength only on x
  }
  EXPECT_GT(spread, 0.2f);
  Frames(1);
  EXPECT_EQ(tr.LocalPosition(), Vec3(1.f));
  EXPECT_EQ(tr.LocalScale(), Vec3(2.f));
  EXPECT_EQ(tr.LocalRotation(), rotation);
}

}  // namespace
}  // namespace tweentest
