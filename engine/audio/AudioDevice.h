// Where mixed sound goes. A device pulls blocks from one mixer between Start
// and Stop; devices with a thread of their own also lend the mixer a lock.
// NullAudioDevice is the silent one for headless runs and tests.
#pragma once

#include <vector>

namespace eng {

class AudioMixer;

class AudioDevice {
 public:
  AudioDevice() = default;
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts pulling from `mixer` (stopping any earlier one). False when sound
  // cannot be heard: the device then stays silent, which is never an error.
  virtual bool Start(AudioMixer& mixer) = 0;
  // Stops pulling; the mixer may be changed or destroyed freely afterwards.
  virtual void Stop() = 0;
  // True while mixed sound really reaches speakers.
  virtual bool Audible() const = 0;

 protected:
  friend class AudioMixer;
  // Held by the mixer around its changes; devices mixing on another thread
  // override both.
  virtual void Lock() {}
  virtual void Unlock() {}
  // Tells `mixer` which device pulls it (null: none).
  static void AttachTo(AudioMixer& mixer, AudioDevice* device);
};

// Silent device: nothing plays on its own, but tests and headless tools can
// pull blocks from the mixer through it.
class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice() = default;
  ~NullAudioDevice() override { Stop(); }

  bool Start(AudioMixer& mixer) override;
  void Stop() override;
  bool Audible() const override { return false; }
  bool Started() const { return _mixer != nullptr; }
  // Renders the next `frames` samples of the mixer (silence when stopped).
  const std::vector<float>& Pull(int frames);

 private:
  AudioMixer* _mixer = nullptr;
  std::vector<float> _block;
};

}  // namespace eng
