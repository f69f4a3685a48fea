// The table behind Synth: each sound's name and the function that makes it.
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/SoundClip.h"

namespace eng {

struct SynthRecipe {
  std::string_view name;
  ClipPtr (*make)(int sampleRate);
};

// Every recipe, in a fixed order.
std::span<const SynthRecipe> SynthRecipes();

}  // namespace eng
