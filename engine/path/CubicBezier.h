// One cubic Bézier segment: anchors p0, p3 and controls p1, p2.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace eng {

using CubicPoints = std::array<Vec3, 4>;

// Point at t in [0, 1].
inline Vec3 EvaluateCubic(const CubicPoints& p, float t) {
  const float u = 1.f - t;
  return u * u * u * p[0] + 3.f * u * u * t * p[1] + 3.f * u * t * t * p[2] + t * t * t * p[3];
}

// First derivative (the unnormalised tangent) at t.
inline Vec3 CubicDerivative(const CubicPoints& p, float t) {
  const float u = 1.f - t;
  return 3.f * u * u * (p[1] - p[0]) + 6.f * u * t * (p[2] - p[1]) + 3.f * t * t * (p[3] - p[2]);
}

// The two halves of the segment split at t = 0.5 (de Casteljau).
inline std::array<CubicPoints, 2> SplitCubicInHalf(const CubicPoints& p) {
  const Vec3 a = (p[0] + p[1]) * 0.5f, b = (p[1] + p[2]) * 0.5f, c = (p[2] + p[3]) * 0.5f;
  const Vec3 d = (a + b) * 0.5f, e = (b + c) * 0.5f;
  const Vec3 mid = (d + e) * 0.5f;
  return {CubicPoints{p[0], a, d, mid}, CubicPoints{mid, e, c, p[3]}};
}

}  // namespace eng
