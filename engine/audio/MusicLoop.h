// The background music, synthesised like the other sounds: a calm loop of
// four bars (a slow pad of chords, a soft bass and a pentatonic tune) that
// starts and ends in near silence, so it repeats without a seam.
#pragma once

#include "engine/audio/SoundClip.h"

namespace eng {

// Seconds of one pass of the loop.
inline constexpr float kMusicLoopSeconds = 12.8f;

// The loop's clip, mono at `sampleRate`; the same samples every time.
ClipPtr MakeMusicLoop(int sampleRate = 44100);

}  // namespace eng
