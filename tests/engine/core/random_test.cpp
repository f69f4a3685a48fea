/*
 * Checks that seeded draws repeat and that ranges keep their bounds. The generator is reached
 * through static calls, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  auto draw = [](std::uint64_t seed) {
    eng::Random::InitState(seed);
    std::vector<float> v;
    for (int i = 0; i < 20; ++i) v.push_back(eng::Random::Range(0.f, 100.f) + eng::Random::Range(0, 7));
    return v;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

TEST(Random, RangesKeepTheirBounds) {
  eng::Random::InitState(1);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 5000; ++i) {
    const int n = eng::Random::Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3) << "the upper end is excluded";
    // The integer range yields five values, -2 to 2; both ends must turn up, or a range that is
    // too narrow would pass.
    sawLow |= n == -2;
    sawHigh |= n == 2;
    const float f = eng::Random::Range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
    ASSERT_LE(glm::length(eng::Random::InsideUnitCircle()), 1.f);
    ASSERT_LE(glm::length(eng::Random::InsideUnitSphere()), 1.f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(eng::Random::Range(5, 5), 5) << "an empty range answers its start";
}

}  // namespace
