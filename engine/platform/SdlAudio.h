// Sound out through SDL: opens the default output device as float32 (mono,
// or whatever channel count it insists on) and its callback pulls blocks
// from the mixer. With no usable device (no sound card, the dummy driver,
// SDL audio failing to start) it stays silent and says so in one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class SdlAudio final : public AudioDevice {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;

  // Opens the device and starts pulling `mixer` (its rate follows the
  // device's). False, after one log line, when it can only be silent.
  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  bool Audible() const override { return _device != 0; }
  // The opened device's format (0 while silent).
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }

 protected:
  // SDL's own lock on the callback thread, held while the main thread
  // changes the mixer.
  void Lock() override;
  void Unlock() override;

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  bool Silent(const std::string& why);

  AudioMixer* _mixer = nullptr;
  std::vector<float> _mono;  // mixed block before it is spread over the channels
  std::uint32_t _device = 0;
  int _channels = 0;
  int _sampleRate = 0;
  bool _subsystem = false;
};

}  // namespace eng
