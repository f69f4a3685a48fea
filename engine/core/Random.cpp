#include "engine/core/Random.h"

#include <cmath>

namespace eng {
namespace {

struct Pcg32 {
  std::uint64_t state = 0;
  std::uint64_t inc = 1442695040888963407ull;
  std::uint64_t seed = 0;

  void Seed(std::uint64_t s) {
    seed = s;
    state = 0;
    Next();
    state += s;
    Next();
  }
  std::uint32_t Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ull + inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

Pcg32& Source() {
  static Pcg32 source = [] {
    Pcg32 p;
    p.Seed(0);
    return p;
  }();
  return source;
}

// Unbiased draw in [0, bound).
std::uint32_t Bounded(std::uint32_t bound) {
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = Source().Next();
    if (r >= threshold) return r % bound;
  }
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
std::uint64_t Random::Seed() { return Source().seed; }
std::uint32_t Random::NextUInt() { return Source().Next(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Bounded(span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps so both 0 and 1 can come out.
  return static_cast<float>(Source().Next() >> 8) / 16777215.f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    const Vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Vec3 Random::OnUnitSphere() {
  for (;;) {
    const Vec3 p = InsideUnitSphere();
    const float len2 = glm::dot(p, p);
    if (len2 > 1e-6f) return p / std::sqrt(len2);
  }
}

}  // namespace eng
