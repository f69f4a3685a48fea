/*
 * Runs an Animator one 1/50 s frame at a time and checks the pose it writes to a separate target
 * object. The fixture hangs the model half a unit above its parent unit, which carries the
 * component, so all motion should show in the model's local transform while the unit stays at the
 * origin. Tests choose a state by name, advance the engine, then read the extremes reached or the
 * state's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 50.f;

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    unit = CreateGameObject("unit");
    model = CreateGameObject("model", &unit->GetTransform());
    model->GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    animator = unit->AddComponent<Animator>();
    animator->Target = model;
  }

  // Highest bob and most forward lean over `seconds`.
  std::pair<float, float> Extremes(float seconds) {
    // Both start far below any real reading, so the first frame always replaces them.
    float top = -1e9f, lean = -1e9f;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      engine.Tick(kFrame);
      top = std::max(top, model->GetTransform().LocalPosition().y);
      const Vec3 forward = model->GetTransform().LocalRotation() * Vectors::Forward;
      // Tipping forward drives the forward vector's y below zero, hence the minus sign: y = -0.5
      // gives a lean of 30 degrees. The clamp keeps rounding from pushing y past 1, where asin
      // returns NaN.
      lean = std::max(lean, -std::asin(std::clamp(forward.y, -1.f, 1.f)) * kRad2Deg);
    }
    return {top - 0.5f, lean};
  }

  Engine engine;
  GameObject* unit = nullptr;
  GameObject* model = nullptr;
  Animator* animator = nullptr;
};

// Idle bobs gently; Run bobs higher and leans forward; the root stays put.
TEST_F(AnimatorTest, StatesMoveTheTargetAroundItsRestPose) {
  EXPECT_EQ(animator->CurrentState(), "Idle");
  const auto [idleBob, idleLean] = Extremes(2.f);
  EXPECT_GT(idleBob, 0.01f);
  EXPECT_LT(idleBob, 0.05f);
  EXPECT_NEAR(idleLean, 0.f, 0.5f);

  ASSERT_TRUE(animator->Play("Run"));
  EXPECT_EQ(animator->CurrentState(), "Run");
  const auto [runBob, runLean] = Extremes(1.f);
  EXPECT_GT(runBob, idleBob * 2.f);
  EXPECT_GT(runLean, 8.f) << "tipped forward (+x pitch)";
  EXPECT_EQ(unit->GetTransform().Position(), Vec3(0.f));

  const float t = animator->StateTime();
  animator->Play("Run");
  EXPECT_FLOAT_EQ(animator->StateTime(), t) << "replaying a looping state keeps its phase";

  animator->SetEnabled(false);
  EXPECT_EQ(model->GetTransform().LocalPosition(), Vec3(0.f, 0.5f, 0.f)) << "disabled: back at rest";
  // The dot product of two equal unit quaternions is 1, so this compares whole rotations in one
  // number.
  EXPECT_NEAR(glm::dot(model->GetTransform().LocalRotation(), Identity()), 1.f, 1e-6f);
}

// Throw swings once, then goes back to Idle and says so; unknown names are refused.
TEST_F(AnimatorTest, ThrowReturnsToIdleAndUnknownStatesAreRefused) {
  std::vector<std::string> finished;
  Subscription sub = animator->StateFinished.Subscribe([&](const std::string& s) { finished.push_back(s); });
  ASSERT_TRUE(animator->Play("Throw"));
  const auto [bob, swing] = Extremes(0.4f);
  EXPECT_GT(swing, 20.f);
  EXPECT_EQ(animator->CurrentState(), "Throw");
  // Ten more frames bring the total to 0.6 s, so the throw has to end between 0.4 s and 0.6 s.
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(finished, std::vector<std::string>{"Throw"});

  LogCapture log;
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_TRUE(log.Contains("Animator::Play: no state 'Dance' on 'unit'; staying in Idle"));

  animator->AddState({.Name = "Dance", .BobHeight = 0.2f, .BobRate = 2.f});
  EXPECT_TRUE(animator->Play("Dance"));
  // The margin below the full 0.2 allows for sampled frames that straddle the peak.
  EXPECT_GT(Extremes(1.f).first, 0.15f);
}

// A target that dies leaves the animator harmless.
TEST_F(AnimatorTest, DeadTargetMovesNothing) {
  DestroyImmediate(model);
  animator->Play("Run");
  engine.RunFrames(20, kFrame);
  // With its target gone, Run must not fall back to posing the unit itself.
  EXPECT_EQ(unit->GetTransform().Position(), Vec3(0.f));
  EXPECT_NEAR(glm::dot(unit->GetTransform().Rotation(), Identity()), 1.f, 1e-6f);
}

}  // namespace
}  // namespace eng
