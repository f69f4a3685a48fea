// Sound out through the page's Web Audio: a script node pulls mono blocks from
// the mixer on the page's own thread, so no lock is needed. Browsers keep an
// audio context silent until the player touches the page; Resume, called
// inside that touch, lets it play.
#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class WebAudio final : public AudioDevice {
 public:
  WebAudio() = default;
  ~WebAudio() override;

  // Makes the context and its node (suspended until Resume); false, after one
  // log line, where the browser has no Web Audio.
  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  bool Audible() const override;
  // Asks the browser to start the sound; only works inside a user gesture.
  void Resume();

  // The node's callback (a plain function for the page to call); not for other callers.
  float* Fill(int frames);

 private:
  AudioMixer* _mixer = nullptr;
  std::vector<float> _block;
  int _handle = 0;  // the page's context, 0 while none
};

}  // namespace eng
