/*
 * Keeps the link between a device and its mixer in step on both sides: the mixer knows who pulls
 * it, and the device knows what to pull.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace eng {

void AudioDevice::AttachTo(AudioMixer& mixer, AudioDevice* device) {
  // Two devices pulling one mixer would race: the newcomer wins.
  if (device && mixer._device && mixer._device != device) mixer._device->Stop();
  mixer.Attach(device);
}

bool NullAudioDevice::Start(AudioMixer& mixer) {
  // Lets go of any earlier mixer first, so that it is not left pointing at this device.
  Stop();
  AttachTo(mixer, this);
  _mixer = &mixer;
  return false;
}

void NullAudioDevice::Stop() {
  if (!_mixer) return;
  AttachTo(*_mixer, nullptr);
  _mixer = nullptr;
}

const std::vector<float>& NullAudioDevice::Pull(int frames) {
  // A negative count gives an empty block. The returned reference is overwritten by the next Pull.
  _block.resize(static_cast<std::size_t>(std::max(0, frames)));
  if (_mixer)
    _mixer->Mix(_block.data(), frames);
  else
    std::fill(_block.begin(), _block.end(), 0.f);
  return _block;
}

}  // namespace eng
