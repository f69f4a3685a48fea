#include "engine/platform/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kBlockFrames = 512;  // about 11 ms at 44.1 kHz: short enough to feel instant

}  // namespace

SdlAudio::~SdlAudio() {
  Stop();
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Silent(const std::string& why) {
  Log::Info("audio: " + why + "; playing silently");
  return false;
}

bool SdlAudio::Start(AudioMixer& mixer) {
  Stop();
  if (!_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      return Silent(std::string("SDL audio did not start (") + SDL_GetError() + ")");
    _subsystem = true;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy driver accepts a device and throws the sound away; skip its thread.
  if (!driver || std::string_view(driver) == "dummy") return Silent("no sound device (dummy driver)");
  // Zero means the driver looked and found none (-1 would be "cannot tell");
  // opening anyway would only make ALSA print its complaints.
  if (SDL_GetNumAudioDevices(0) == 0)
    return Silent(std::string("no sound device (") + driver + " found none)");

  SDL_AudioSpec want{};
  want.freq = mixer.SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBlockFrames;
  want.callback = &SdlAudio::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (_device == 0) return Silent(std::string("no sound device (") + SDL_GetError() + ")");

  _channels = std::max<int>(1, have.channels);
  _sampleRate = have.freq;
  _mono.assign(static_cast<std::size_t>(std::max<int>(kBlockFrames, have.samples)), 0.f);
  mixer.SetSampleRate(have.freq);  // the device opens paused: nothing pulls yet
  AttachTo(mixer, this);
  _mixer = &mixer;
  SDL_PauseAudioDevice(_device, 0);
  Log::Info(std::string("audio: ") + driver + ", " + std::to_string(_sampleRate) + " Hz, " +
            std::to_string(_channels) + (_channels == 1 ? " channel" : " channels"));
  return true;
}

void SdlAudio::Stop() {
  if (_device) {
    SDL_CloseAudioDevice(_device);  // returns once the callback has finished
    _device = 0;
  }
  if (_mixer) {
    AttachTo(*_mixer, nullptr);
    _mixer = nullptr;
  }
  _channels = 0;
  _sampleRate = 0;
}

void SdlAudio::Lock() {
  if (_device) SDL_LockAudioDevice(_device);
}

void SdlAudio::Unlock() {
  if (_device) SDL_UnlockAudioDevice(_device);
}

// Runs on SDL's audio thread with the device lock held.
void SdlAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  float* out = static_cast<float*>(static_cast<void*>(stream));
  const int channels = audio._channels;
  const int frames = bytes / static_cast<int>(sizeof(float)) / std::max(1, channels);
  if (!audio._mixer || frames <= 0) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  if (channels == 1) {
    audio._mixer->Mix(out, frames);
    return;
  }
  const int block = static_cast<int>(audio._mono.size());
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, block);
    audio._mixer->Mix(audio._mono.data(), n);
    for (int i = 0; i < n; ++i)
      std::fill_n(out + static_cast<std::ptrdiff_t>(done + i) * channels, channels,
                  audio._mono[static_cast<std::size_t>(i)]);
    done += n;
  }
}

}  // namespace eng
