/*
 * Tests the curve functions behind punches and shakes directly, without an engine or frames. Punch
 * is sampled over its whole range for its ends, its peak and its swing back. MakeShakeKeys is
 * checked for direction and length from key to key, and Shake for how it reads those keys over
 * time.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/tween/TweenCurves.h"

namespace {
using eng::Vec3;

TEST(PunchCurve, RestsAtBothEndsAndSwingsBackOnlyWithElasticity) {
  for (const float elasticity : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(elasticity);
    EXPECT_EQ(eng::curves::Punch(0.f, 2.5f, elasticity), 0.f);
    EXPECT_EQ(eng::curves::Punch(1.f, 2.5f, elasticity), 0.f);
    float low = 0.f, high = 0.f;
    for (float t = 0.f; t < 1.f; t += 0.01f) {
      low = std::min(low, eng::curves::Punch(t, 2.5f, elasticity));
      high = std::max(high, eng::curves::Punch(t, 2.5f, elasticity));
    }
    EXPECT_GT(high, 0.85f);
    // The depth scales with elasticity: about -0.7 at 1, -0.35 at 0.5 and none at 0.
    EXPECT_NEAR(low, -0.7f * elasticity, 0.1f);  // the first swing back, at t = 0.3
  }
  // Too slow to swing: still one bump out and home.
  EXPECT_GT(eng::curves::Punch(0.4f, 0.f, 1.f), 0.f);
}

TEST(ShakeCurve, KeysTurnBackByAtMostTheRandomnessAndFade) {
  // A fixed seed makes the random keys the same on each run.
  eng::Random::InitState(3);
  std::vector<Vec3> keys;
  eng::curves::MakeShakeKeys(keys, 6, Vec3(2.f), 0.f, true);
  ASSERT_EQ(keys.size(), 6u);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    EXPECT_NEAR(glm::dot(glm::normalize(keys[i]), glm::normalize(keys[i - 1])), -1.f,
                1e-4f);  // straight back
    EXPECT_LT(glm::length(keys[i]), glm::length(keys[i - 1]));
  }
  // Six keys split the time into seven parts, so the first sits at 1/7, where the fade leaves 6/7
  // of the strength: about 1.714.
  EXPECT_NEAR(glm::length(keys[0]), 2.f * 6.f / 7.f, 1e-4f);

  eng::curves::MakeShakeKeys(keys, 50, Vec3(1.f), 45.f, false);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The previous key is negated to measure how far this one strays from straight back. At most
    // 45 degrees means a cosine of at least about 0.707.
    const float cosine = glm::dot(glm::normalize(keys[i]), -glm::normalize(keys[i - 1]));
    EXPECT_GE(cosine, std::cos(45.f * eng::kDeg2Rad) - 1e-4f);
    EXPECT_NEAR(glm::length(keys[i]), 1.f, 1e-4f);
  }
  // A flat strength keeps the shake in its plane.
  eng::curves::MakeShakeKeys(keys, 10, {1.f, 1.f, 0.f}, 90.f, false);
  for (const Vec3& k : keys) EXPECT_EQ(k.z, 0.f);
  EXPECT_EQ(eng::curves::Shake(keys, 0.f), Vec3(0.f));
  EXPECT_EQ(eng::curves::Shake(keys, 1.f), Vec3(0.f));
  EXPECT_EQ(eng::curves::Shake(keys, 1.f / 11.f), keys[0]);
}

}  // namespace
