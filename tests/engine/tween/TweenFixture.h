// An engine with one game object to animate, stepped in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

inline constexpr float kFrame = 1.f / 60.f;

class TweenTest : public ::testing::Test {
 protected:
  eng::Engine engine{eng::EngineOptions{.seed = 7}};
  eng::GameObject* box = eng::CreateGameObject("box");
  eng::Transform& tr = box->GetTransform();

  void Frames(int n) { engine.RunFrames(n, kFrame); }
};

inline void ExpectNear(const eng::Vec3& actual, const eng::Vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q turn alike).
inline void ExpectSameRotation(const eng::Quat& a, const eng::Quat& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f, tolerance);
}

}  // namespace tweentest
