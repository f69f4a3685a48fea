// The game's sound: the mixer and the feedback presets every scene plays
// through, shared for the program's life. The window or page picks the device.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FeedbackLibrary.h"
#include "engine/audio/SharedFeedback.h"

namespace mk {

struct GameSound {
  eng::AudioMixer mixer;
  eng::FeedbackLibrary feedback{mixer};
  GameSound() {
    feedback.RegisterDefaults();
    eng::SetSharedFeedback(&feedback);
  }
  ~GameSound() { eng::SetSharedFeedback(nullptr); }
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;
};

}  // namespace mk
