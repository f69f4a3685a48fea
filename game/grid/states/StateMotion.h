// The motions the empty tile and the unit base share.
#pragma once

#include "engine/core/GameObject.h"

namespace mk {

// Stops its tweens and grows it to scale 1 in 0.35 s.
void GrowIn(eng::GameObject* anim);
// Stops its tweens and shrinks it to 0 in 0.25 s, ending exactly at 0.
void ShrinkAway(eng::GameObject* anim);
// To 1/1.15 in 0.25 s, back and forth for ever.
void PulseScale(eng::GameObject& target);
// On: the pulse; off: back at scale 1 with its tweens stopped.
void SetPulse(eng::GameObject* anim, bool on);

}  // namespace mk
