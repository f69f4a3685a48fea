// An engine stepped in 1/60 s frames, with a silent feedback library of its
// own installed as the shared one, and a record of every preset played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FeedbackLibrary.h"
#include "engine/audio/SharedFeedback.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/ui/FeedbackNames.h"

namespace mk::test {

inline constexpr float kFrame = 1.f / 60.f;

struct Played {
  std::string name;
  double time;  // game seconds
  float minPitch, maxPitch, pitch;
};

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() : _previous(eng::SetSharedFeedback(&library)) {}
  ~FeedbackTest() override { eng::SetSharedFeedback(_previous); }

  void Frames(int n) { engine.RunFrames(n, kFrame); }
  // Records every play of `name` into `played`.
  void Record(FeedbackNames name) {
    _subs.push_back(library.OnPlayed(FeedbackName(name), [this](const eng::FeedbackPreset& p, float pitch) {
      played.push_back({p.Name, eng::Time::Seconds(), p.MinPitch, p.MaxPitch, pitch});
    }));
  }
  int Count(FeedbackNames name) const {
    int n = 0;
    for (const Played& p : played) n += p.name == FeedbackName(name);
    return n;
  }

  eng::Engine engine{eng::EngineOptions{.seed = 11}};
  eng::AudioMixer mixer;
  eng::FeedbackLibrary library{mixer};
  eng::LogCapture log;
  std::vector<Played> played;

 private:
  eng::FeedbackLibrary* _previous;
  std::vector<eng::Subscription> _subs;
};

}  // namespace mk::test
