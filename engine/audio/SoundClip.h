// A sound held in memory: mono float samples at one sample rate. Clips are
// shared (std::shared_ptr<const SoundClip>) so a voice still playing keeps
// its samples alive after whoever made the clip lets go of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct SoundClip {
  std::string Name;
  int SampleRate = 44100;
  std::vector<float> Samples;  // mono, in [-1, 1]

  int Frames() const { return static_cast<int>(Samples.size()); }
  // Length in seconds at pitch 1.
  float Duration() const {
    return SampleRate > 0 ? static_cast<float>(Samples.size()) / static_cast<float>(SampleRate) : 0.f;
  }
  bool Empty() const { return Samples.empty(); }
};

using ClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace eng
