// The one seeded random source behind every draw the game makes (PCG32),
// so a seed and fixed steps replay a session exactly on any compiler.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static std::uint64_t Seed();

  // Whole number in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Real number in [min, max], both ends included.
  static float Range(float min, float max);
  // Real number in [0, 1], both ends included.
  static float Value();
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();
  static Vec3 OnUnitSphere();

  static std::uint32_t NextUInt();
};

}  // namespace eng
