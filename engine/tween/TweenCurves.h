// The motion curves behind punches and shakes, as pure functions of progress.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng::curves {

// Weight of a punch at progress t (0..1): springs out to about +1, swings back
// past zero by `elasticity` (0..1) of each swing, and settles to exactly 0 at
// t = 1. `cycles` is the number of out-and-back swings (at least half of one).
float Punch(float t, float cycles, float elasticity);

// Draws `count` shake offsets from eng::Random: each leaves roughly opposite
// the last, turned up to `randomness` degrees (0..180) at random, scaled by
// `strength` per axis and, with `fadeOut`, shrinking towards the end.
void MakeShakeKeys(std::vector<Vec3>& keys, int count, const Vec3& strength, float randomness, bool fadeOut);
// Offset at progress t (0..1): eases from rest through each key and back to
// exactly zero at t = 1.
Vec3 Shake(const std::vector<Vec3>& keys, float t);

}  // namespace eng::curves
