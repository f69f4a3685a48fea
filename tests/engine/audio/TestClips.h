// Small clips whose mixed output is easy to predict.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundClip.h"

namespace testclips {

// `frames` samples all equal to `value`.
inline eng::ClipPtr Constant(float value, int frames, int rate = 44100) {
  auto clip = std::make_shared<eng::SoundClip>();
  clip->Name = "constant";
  clip->SampleRate = rate;
  clip->Samples.assign(static_cast<std::size_t>(frames), value);
  return clip;
}

}  // namespace testclips
