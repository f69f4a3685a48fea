/*
 * Checks Evaluate, which turns a progress t into an eased value. The first test covers the ends
 * and out-of-range input for every curve, the second compares hand-computed points, and the last
 * two check how In, Out and InOut relate and how far OutBack overshoots. The loops cast plain ints
 * to Ease, so they rely on enumerators numbered from 0 without gaps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {
using eng::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < eng::kEaseCount; ++i) {
    const auto e = static_cast<Ease>(i);
    SCOPED_TRACE(eng::EaseName(e));
    EXPECT_EQ(eng::Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(eng::Evaluate(e, 1.f), 1.f);
    // Progress outside 0 to 1 is clamped, even for curves that overshoot inside it: -0.5 gives 0
    // and 1.5 gives 1.
    EXPECT_EQ(eng::Evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(eng::Evaluate(e, 1.5f), 1.f);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 1.f / 32.f},
      {Ease::OutExpo, 0.5f, 1.f - 1.f / 32.f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      // Back: 1 + 2.70158 * (-0.125) + 1.70158 * 0.25, past the end.
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
      // Elastic: 2^-5 * sin(150 deg) above 1.
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1.f / 2.75f, 1.f},  // first touch down
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(eng::EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

// Each In curve is its Out curve turned half round, and each InOut passes the middle.
TEST(Ease, FamiliesMirrorEachOther) {
  // Steps by three, so from InSine on the enum must keep the order In, Out, InOut. A curve added
  // out of step would pair the wrong functions.
  for (int first = static_cast<int>(Ease::InSine); first < eng::kEaseCount; first += 3) {
    const auto in = static_cast<Ease>(first);
    const auto out = static_cast<Ease>(first + 1);
    const auto inOut = static_cast<Ease>(first + 2);
    SCOPED_TRACE(eng::EaseName(in));
    for (float t = 0.05f; t < 1.f; t += 0.1f)
      EXPECT_NEAR(eng::Evaluate(in, t), 1.f - eng::Evaluate(out, 1.f - t), 1e-5f);
    EXPECT_NEAR(eng::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
  }
}

TEST(Ease, OutBackOvershootsByAboutATenth) {
  float peak = 0.f;
  // The peak lies near t = 0.58, so steps of 0.001 come well within the tolerance.
  for (float t = 0.f; t <= 1.f; t += 0.001f) peak = std::max(peak, eng::Evaluate(Ease::OutBack, t));
  EXPECT_NEAR(peak, 1.0998f, 1e-3f);
}

}  // namespace
