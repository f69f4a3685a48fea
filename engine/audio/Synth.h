// The game's sounds, made in code at start-up: one recipe per kind of sound
// (blips, pops, thuds, chimes, whooshes, ticks, a fanfare, ...), looked up
// by name. Every clip is mono, peaks at 0.8 at most and starts and ends silent.
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/SoundClip.h"

namespace eng {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  // The clip of recipe `name`, made on first use and shared after; an unknown name is logged and gives null.
  static ClipPtr Make(std::string_view name, int sampleRate = kSampleRate);
  static bool Has(std::string_view name);
  // Every recipe name, in a fixed order.
  static std::span<const std::string_view> Names();
};

}  // namespace eng
