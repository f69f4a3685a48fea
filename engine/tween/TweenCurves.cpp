/*
 * Computes the offsets behind punches and shakes. A punch is a damped sine worked out afresh from
 * progress, while a shake is split in two: MakeShakeKeys draws random keys once, then Shake eases
 * through them without drawing again. Both curves give exactly zero at and outside the ends of
 * 0..1.
 */
#include "engine/tween/TweenCurves.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace eng::curves {

float Punch(float t, float cycles, float elasticity) {
  // Written as a negated test so that a NaN progress gives 0 too.
  if (!(t > 0.f) || t >= 1.f) return 0.f;
  const float wave = std::sin(2.f * kPi * std::max(cycles, 0.5f) * t);
  // Elasticity scales the backward half only. With 1 cycle, elasticity 0.5 and t = 0.75 the wave
  // is -1, the swing -0.5 and the result -0.125.
  const float swing = wave >= 0.f ? wave : wave * std::clamp(elasticity, 0.f, 1.f);
  return swing * (1.f - t);  // the envelope reaching zero is what brings it home
}

namespace {
// Keeps only the axes the shake may use, so a flat strength shakes in its plane.
Vec3 OntoAxes(const Vec3& dir, const Vec3& strength, const Vec3& fallback) {
  const Vec3 mask{strength.x != 0.f ? 1.f : 0.f, strength.y != 0.f ? 1.f : 0.f,
                  strength.z != 0.f ? 1.f : 0.f};
  const Vec3 d = dir * mask;
  const float len = glm::length(d);
  // A direction lying almost wholly on masked axes has no usable length, so dividing by it would
  // blow up.
  return len > 1e-4f ? d / len : fallback;
}
}  // namespace

void MakeShakeKeys(std::vector<Vec3>& keys, int count, const Vec3& strength, float randomness, bool fadeOut) {
  keys.clear();
  const float spread = std::clamp(randomness, 0.f, 180.f) * kDeg2Rad;
  const Vec3 firstFallback = OntoAxes(Vectors::One, strength, Vectors::Right);
  Vec3 dir = OntoAxes(Random::OnUnitSphere(), strength, firstFallback);
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      const Vec3 back = -dir;
      Vec3 axis = glm::cross(back, Random::OnUnitSphere());
      // A random vector parallel to `back` gives a near-zero cross product, which cannot be
      // normalized; a fixed axis replaces it.
      if (glm::dot(axis, axis) < 1e-8f)
        axis = glm::cross(back, std::abs(back.y) < 0.9f ? Vectors::Up : Vectors::Right);
      const float turn = Random::Range(-spread, spread);
      dir = OntoAxes(glm::angleAxis(turn, glm::normalize(axis)) * back, strength, back);
    }
    // Keys sit strictly inside 0..1: three land at 0.25, 0.5 and 0.75, with fade weights 0.75, 0.5
    // and 0.25.
    const float at = static_cast<float>(i + 1) / static_cast<float>(count + 1);
    keys.push_back(dir * strength * (fadeOut ? 1.f - at : 1.f));
  }
}

Vec3 Shake(const std::vector<Vec3>& keys, float t) {
  if (!(t > 0.f) || t >= 1.f || keys.empty()) return Vec3(0.f);
  // n keys make n + 1 segments, the first leaving zero and the last returning to it. With 3 keys,
  // t = 0.5 gives pos 2, which is exactly keys[1].
  const float pos = t * static_cast<float>(keys.size() + 1);
  // Rounding just below t = 1 could push pos up to n + 1, past the last segment; the min holds it.
  const int seg = std::min(static_cast<int>(pos), static_cast<int>(keys.size()));
  const float u = pos - static_cast<float>(seg);
  const float s = u * u * (3.f - 2.f * u);  // rests a moment at each key
  const Vec3 a = seg == 0 ? Vec3(0.f) : keys[static_cast<std::size_t>(seg - 1)];
  const Vec3 b = seg == static_cast<int>(keys.size()) ? Vec3(0.f) : keys[static_cast<std::size_t>(seg)];
  return a + (b - a) * s;
}

}  // namespace eng::curves
