#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

AudioMixer::Guard::Guard(const AudioMixer& mixer) : _device(mixer._device) {
  if (_device) _device->Lock();
}

AudioMixer::Guard::~Guard() {
  if (_device) _device->Unlock();
}

AudioMixer::AudioMixer(int sampleRate, int maxVoices)
    : _sampleRate(sampleRate > 0 ? sampleRate : kDefaultSampleRate), _maxVoices(std::max(1, maxVoices)) {
  _voices.reserve(static_cast<std::size_t>(_maxVoices));
}

AudioMixer::~AudioMixer() {
  if (_device) _device->Stop();
}

VoiceId AudioMixer::Play(const ClipPtr& clip, SoundGroup group, float volume, float pitch) {
  if (!clip || clip->Empty() || clip->SampleRate <= 0) {
    Log::Warning("AudioMixer::Play: the clip is null or empty; nothing plays");
    return {};
  }
  if (!(pitch > 0.f) || !std::isfinite(pitch)) {
    Log::Warning("AudioMixer::Play: pitch must be above 0 (got " + std::to_string(pitch) + ") for '" +
                 clip->Name + "'; nothing plays");
    return {};
  }
  if (!(volume >= 0.f) || !std::isfinite(volume)) {
    Log::Warning("AudioMixer::Play: volume must be 0 or more (got " + std::to_string(volume) + ") for '" +
                 clip->Name + "'; nothing plays");
    return {};
  }
  // Muted means no voice at all, so a muted group never pushes out audible ones.
  if (_groups[Index(group)].muted) return {};

  Guard guard(*this);
  if (static_cast<int>(_voices.size()) >= _maxVoices) DropOldest();
  if (++_nextId == 0) ++_nextId;  // 0 names no voice
  _voices.push_back(Voice{clip, 0.0, pitch, volume, group, _nextId});
  return VoiceId{_nextId};
}

void AudioMixer::Stop(VoiceId voice) {
  if (!voice) return;
  Guard guard(*this);
  std::erase_if(_voices, [&](const Voice& v) { return v.id == voice.value; });
}

void AudioMixer::StopAll() {
  Guard guard(*this);
  _voices.clear();
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  if (!voice) return false;
  Guard guard(*this);
  return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.id == voice.value; });
}

int AudioMixer::ActiveVoices() const {
  Guard guard(*this);
  return static_cast<int>(_voices.size());
}

void AudioMixer::SetMaxVoices(int maxVoices) {
  if (maxVoices < 1) {
    Log::Warning("AudioMixer::SetMaxVoices: at least 1 voice is needed (got " + std::to_string(maxVoices) +
                 "); keeping " + std::to_string(_maxVoices));
    return;
  }
  Guard guard(*this);
  _maxVoices = maxVoices;
  _voices.reserve(static_cast<std::size_t>(_maxVoices));
  while (static_cast<int>(_voices.size()) > _maxVoices) DropOldest();
}

void AudioMixer::SetGroupVolume(SoundGroup group, float volume) {
  Guard guard(*this);
  _groups[Index(group)].volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

void AudioMixer::SetGroupMuted(SoundGroup group, bool muted) {
  Guard guard(*this);
  _groups[Index(group)].muted = muted;
}

void AudioMixer::SetMasterVolume(float volume) {
  Guard guard(*this);
  _master = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

void AudioMixer::SetSampleRate(int sampleRate) {
  if (sampleRate <= 0) {
    Log::Warning("AudioMixer::SetSampleRate: the rate must be above 0 Hz (got " + std::to_string(sampleRate) +
                 "); keeping " + std::to_string(_sampleRate));
    return;
  }
  Guard guard(*this);
  _sampleRate = sampleRate;
}

void AudioMixer::DropOldest() {
  if (_voices.empty()) return;
  auto oldest = std::min_element(_voices.begin(), _voices.end(),
                                 [](const Voice& a, const Voice& b) { return a.id < b.id; });
  if (oldest + 1 != _voices.end()) *oldest = std::move(_voices.back());
  _voices.pop_back();
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.f);
  const double outRate = _sampleRate;
  for (std::size_t i = 0; i < _voices.size();) {
    Voice& v = _voices[i];
    const SoundClip& clip = *v.clip;
    const float* s = clip.Samples.data();
    const int n = clip.Frames();
    const double end = n;
    const double step = static_cast<double>(v.pitch) * clip.SampleRate / outRate;
    const GroupState& g = _groups[Index(v.group)];
    const float gain = g.muted ? 0.f : v.volume * g.volume * _master;
    double pos = v.position;
    if (gain > 0.f) {
      // Linear interpolation between neighbours; past the last sample is silence.
      for (int f = 0; f < frames && pos < end; ++f, pos += step) {
        const int k = static_cast<int>(pos);
        const float t = static_cast<float>(pos - k);
        const float a = s[k];
        const float b = k + 1 < n ? s[k + 1] : 0.f;
        out[f] += gain * (a + (b - a) * t);
      }
    } else {
      pos += step * frames;  // silent voices keep time
    }
    v.position = pos;
    if (pos >= end) {
      if (i + 1 < _voices.size()) v = std::move(_voices.back());
      _voices.pop_back();
    } else {
      ++i;
    }
  }
  for (int f = 0; f < frames; ++f) out[f] = std::clamp(out[f], -1.f, 1.f);
}

}  // namespace eng
