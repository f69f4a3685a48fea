/*
 * Computes eased progress from a curve name and linear progress. Evaluate() settles both ends and
 * NaN first, so the helpers are only called with t strictly between 0 and 1 and need not be exact
 * at the ends. Bounce and Elastic are written as Out curves and Back as an In curve; the opposite
 * direction comes from mirroring, 1 - f(1 - t).
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

// Multiplies n - 1 times, so n must be at least 1.
float Pow(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

// Power curves share one shape family: In is t^n, Out mirrors it.
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.f - Pow(1.f - t, n); }
// Each half is the power curve at half size, the second one mirrored, and they meet at 0.5. With n
// = 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
  return t < 0.5f ? 0.5f * Pow(2.f * t, n) : 1.f - 0.5f * Pow(2.f - 2.f * t, n);
}

float OutBounce(float t) {
  // Four falling arcs, each a parabola touching 1; heights shrink by about a quarter.
  constexpr float k = 7.5625f;
  // k is w squared, so the first arc reaches 1 at t = 1/w. Each later arc is shifted to its lowest
  // point and lifted so that its ends touch 1: the second is 0.5/w wide on either side, which adds
  // 0.25 to its 0.75. Changing one constant alone would break the joins.
  constexpr float w = 2.75f;
  if (t < 1.f / w) return k * t * t;
  if (t < 2.f / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

// The result is negative while t is below s / (s + 1), about 0.63; that is the pull back before
// the curve rises to 1.
float InBack(float t) {
  constexpr float s = kBackOvershoot;
  return t * t * ((s + 1.f) * t - s);
}

float InOutBack(float t) {
  // The in and out halves use a larger overshoot so each half swings as far as the plain curves.
  constexpr float s = kBackOvershoot * 1.525f;
  if (t < 0.5f) {
    const float u = 2.f * t;
    return 0.5f * u * u * ((s + 1.f) * u - s);
  }
  const float u = 2.f * t - 2.f;
  return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

// A decaying sine with period 0.3 of the run.
float OutElastic(float t) {
  // The shift of 0.075 is a quarter period, so at t = 0 the sine is -1 and cancels the + 1.
  constexpr float w = 2.f * kPi / 0.3f;
  return std::exp2(-10.f * t) * std::sin((t - 0.075f) * w) + 1.f;
}

float InOutElastic(float t) {
  // The period is measured in u, which runs from -1 to 1. The shift is again a quarter period, so
  // both halves give 0.5 at u = 0.
  constexpr float w = 2.f * kPi / 0.45f;
  const float u = 2.f * t - 1.f;
  if (u < 0.f) return -0.5f * std::exp2(10.f * u) * std::sin((u - 0.1125f) * w);
  return 0.5f * std::exp2(-10.f * u) * std::sin((u - 0.1125f) * w) + 1.f;
}

float InOutExpo(float t) {
  if (t < 0.5f) return 0.5f * std::exp2(20.f * t - 10.f);
  return 1.f - 0.5f * std::exp2(-20.f * t + 10.f);
}

float InOutCirc(float t) {
  if (t < 0.5f) return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
  const float u = 2.f - 2.f * t;
  return 0.5f * (std::sqrt(1.f - u * u) + 1.f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.f)) return 0.f;  // also NaN
  // The end value is returned, not computed, because some formulas only come near it: OutExpo
  // would stop at 1 - 2^-10, about 0.999.
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.f - std::cos(t * kPi));
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      return std::exp2(10.f * t - 10.f);
    case Ease::OutExpo:
      return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1.f - InBack(1.f - t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return 1.f - OutElastic(1.f - t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a whole bounce at double speed, the first mirrored into 0..0.5, the second
      // lifted into 0.5..1. At t = 0.25 this is 0.5 * (1 - OutBounce(0.5)) = 0.5 * (1 - 0.765625),
      // about 0.117.
      return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * (1.f + OutBounce(2.f * t - 1.f));
  }
  // Reached only by a value that is none of the enumerators, which then moves linearly.
  return t;
}

const char* EaseName(Ease ease) {
  // Indexed by the enum's value, so the order must match Ease exactly. A curve added there needs
  // its name at the same place here; a missing entry would leave a null pointer at the end of the
  // table.
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
      "InBounce",  "OutBounce",  "InOutBounce"};
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "?";
}

}  // namespace eng
