/*
 * Keeps a list of playing voices and sums them into output blocks. Play adds a voice, the setters
 * change the gains, and Mix reads both, moves each voice along its clip and removes those that
 * have ended. The list is shared with whatever thread the device mixes on, so the calls that
 * change it do so under a Guard. Voices are removed by moving the last one into the gap, so their
 * order in the list means nothing and age is read from the id.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

// Keeps its own copy of the pointer, so the device that was locked is the one unlocked. With no
// device attached there is nothing to lock.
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

// Stopping the device first means it no longer pulls from the voices about to be destroyed.
AudioMixer::~AudioMixer() {
  if (_device) _device->Stop();
}

VoiceId AudioMixer::Play(const ClipPtr& clip, SoundGroup group, float volume, float pitch, bool loop) {
  if (!clip || clip->Empty() || clip->SampleRate <= 0) {
    Log::Warning("AudioMixer::Play: the clip is null or empty; nothing plays");
    return {};
  }
  // Written as a negated comparison so that NaN is refused too; isfinite then catches infinity.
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
  // Makes room before adding, so the list never outgrows its reserved capacity.
  if (static_cast<int>(_voices.size()) >= _maxVoices) DropOldest();
  if (++_nextId == 0) ++_nextId;  // 0 names no voice
  _voices.push_back(Voice{clip, 0, pitch, volume, group, _nextId, loop});
  return VoiceId{_nextId};
}

void AudioMixer::Stop(VoiceId voice) {
  if (!voice) return;
  Guard guard(*this);
  // An id whose voice has already ended matches nothing, so the call changes nothing.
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
  // NaN would pass straight through clamp and spoil each sample it touched, so non-finite volumes
  // become 0.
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

// Callers must already hold the Guard. With a loop of id 1 and one-shots of ids 5 and 3, voice 3
// goes: the loop is older but ranks last.
void AudioMixer::DropOldest() {
  if (_voices.empty()) return;
  // Loops sort after every one-shot, so the music is the last thing dropped.
  auto oldest = std::min_element(_voices.begin(), _voices.end(), [](const Voice& a, const Voice& b) {
    return a.loop != b.loop ? !a.loop : a.id < b.id;
  });
  // Skipped when the oldest is already the last, which would move a voice onto itself.
  if (oldest + 1 != _voices.end()) *oldest = std::move(_voices.back());
  _voices.pop_back();
}

namespace {

// Voice positions are clip frames in 32.32 fixed point: exact for the usual
// pitches, and integer steps keep the hot loop short.
constexpr double kOne = 4294967296.0;                       // 2^32
constexpr std::uint64_t kMaxStep = std::uint64_t{1} << 41;  // 512 clip frames per output frame

// Output frames, from 0, whose position start + f * step stays below `limit`.
int FramesBelow(std::uint64_t start, std::uint64_t step, std::uint64_t limit, int maxFrames) {
  if (start >= limit) return 0;
  // Division rounded up: from 0 in steps of 2 below 5 gives (5 + 1) / 2 = 3 frames, at 0, 2 and 4.
  // The comparison is made in 64 bits before narrowing, so a huge count cannot wrap.
  const std::uint64_t n = (limit - start + step - 1) / step;
  return n < static_cast<std::uint64_t>(maxFrames) ? static_cast<int>(n) : maxFrames;
}

}  // namespace

// Takes no lock itself: a device mixing on its own thread must hold its lock around the call.
void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.f);
  // The index moves on only when the voice stays. After a removal the same slot holds another
  // voice that still has to be mixed.
  for (std::size_t i = 0; i < _voices.size();) {
    Voice& v = _voices[i];
    const SoundClip& clip = *v.clip;
    const auto end = static_cast<std::uint64_t>(clip.Frames()) << 32;
    // Clip frames per output frame. A 22,050 Hz clip at pitch 1 into 44,100 Hz output gives 0.5, a
    // step of 2^31.
    const double ratio = static_cast<double>(v.pitch) * clip.SampleRate / _sampleRate;
    // The step is at least 1 because FramesBelow divides by it, and a voice that never moved would
    // never end.
    const auto step = std::clamp(static_cast<std::uint64_t>(ratio * kOne), std::uint64_t{1}, kMaxStep);
    const GroupState& g = _groups[Index(v.group)];
    const float gain = g.muted ? 0.f : v.volume * g.volume * _master;
    // A loop starts over from its first sample each time it reaches its end.
    int done = 0;
    bool ended = false;
    // Each turn mixes one span up to the end of the clip or of the block. A 100-frame loop at step
    // 1 fills a block of 256 with spans of 100, 100 and 56.
    while (done < frames && !ended) {
      const int count = FramesBelow(v.position, step, end, frames - done);
      if (gain > 0.f) MixSpan(clip, v.position, step, gain, out + done, count);
      done += count;
      v.position += static_cast<std::uint64_t>(count) * step;  // muted voices keep time too
      // Wrapping keeps the overshoot so that a loop holds its pace: at 1.5 frames a step, a
      // 100-frame clip reaches 100.5 and carries on from 0.5.
      if (v.position >= end) {
        if (v.loop)
          v.position %= end;
        else
          ended = true;
      }
    }
    if (ended) {
      if (i + 1 < _voices.size()) v = std::move(_voices.back());
      _voices.pop_back();
    } else {
      ++i;
    }
  }
  // Clamped only after all voices are summed: 0.8 + 0.7 - 0.6 comes out as 0.9, where clamping
  // along the way would give 0.4.
  for (int f = 0; f < frames; ++f) out[f] = std::clamp(out[f], -1.f, 1.f);
}

// The clip must not be empty and the whole span must lie before its end; Play's check and Mix's
// use of FramesBelow see to that.
void AudioMixer::MixSpan(const SoundClip& clip, std::uint64_t start, std::uint64_t step, float gain,
                         float* out, int count) {
  // Linear interpolation between neighbours; the last sample blends into
  // silence. Positions are computed, not summed, so frames do not wait on
  // each other.
  constexpr float kFraction = 1.f / 4294967296.f;
  const float* s = clip.Samples.data();
  const auto n = static_cast<std::uint64_t>(clip.Frames());
  // Frames that still have a right-hand neighbour. In a clip of 4 samples these lie below position
  // 3; a one-sample clip has none, so s[k + 1] is never read past the end.
  const int inner = FramesBelow(start, step, (n - 1) << 32, count);
  for (int f = 0; f < inner; ++f) {
    const std::uint64_t pos = start + static_cast<std::uint64_t>(f) * step;
    const auto k = static_cast<std::size_t>(pos >> 32);
    // The cast keeps the low 32 bits, the fraction: 2^31 becomes 0.5, halfway between the two
    // samples.
    const float t = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFraction;
    out[f] += gain * (s[k] + (s[k + 1] - s[k]) * t);
  }
  for (int f = inner; f < count; ++f) {
    const std::uint64_t pos = start + static_cast<std::uint64_t>(f) * step;
    const float t = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFraction;
    // At position 3.25 of 4 samples, this adds three quarters of the last one.
    out[f] += gain * s[pos >> 32] * (1.f - t);
  }
}

}  // namespace eng
