// Plays clips as voices and renders them, summed, into mono blocks the audio
// device asks for. Pitch is by resampling (pitch 2 plays an octave up in half
// the time). A voice's loudness is its volume x its group's volume x the
// master volume; a muted group renders silence. When every voice is busy the
// oldest is dropped for the new one.
//
// Threads: the game calls everything but Mix from the main thread; a device
// may call Mix from its own. While a device is attached, the mixer holds the
// device's lock around each change, so no call here needs locking by hand.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundGroup.h"

namespace eng {

class AudioDevice;

// Names one voice; stays harmless after the voice ends.
struct VoiceId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const VoiceId&) const = default;
};

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  static constexpr int kDefaultMaxVoices = 32;

  explicit AudioMixer(int sampleRate = kDefaultSampleRate, int maxVoices = kDefaultMaxVoices);
  ~AudioMixer();  // stops an attached device first
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Starts `clip`; refuses (logged, empty id) a null or empty clip, pitch <= 0,
  // or a negative volume. Into a muted group nothing starts. A looping voice
  // plays until stopped and is never the one dropped for a new voice.
  VoiceId Play(const ClipPtr& clip, SoundGroup group = SoundGroup::Effects, float volume = 1.f,
               float pitch = 1.f, bool loop = false);
  void Stop(VoiceId voice);
  void StopAll();
  bool IsPlaying(VoiceId voice) const;
  int ActiveVoices() const;

  // Cap on voices at once (at least 1); lowering it drops the oldest.
  int MaxVoices() const { return _maxVoices; }
  void SetMaxVoices(int maxVoices);

  // Volumes are clamped to [0, 1].
  void SetGroupVolume(SoundGroup group, float volume);
  float GroupVolume(SoundGroup group) const { return _groups[Index(group)].volume; }
  // Muting silences the group's playing voices at once and starts no new ones.
  void SetGroupMuted(SoundGroup group, bool muted);
  bool GroupMuted(SoundGroup group) const { return _groups[Index(group)].muted; }
  void SetMasterVolume(float volume);
  float MasterVolume() const { return _master; }

  // Output rate; clips at other rates are resampled to it.
  int SampleRate() const { return _sampleRate; }
  void SetSampleRate(int sampleRate);

  // Renders the next `frames` mono samples into `out` (overwriting it), each
  // clamped to [-1, 1], and moves every voice on. Allocates nothing.
  void Mix(float* out, int frames);

 private:
  friend class AudioDevice;

  struct Voice {
    ClipPtr clip;
    std::uint64_t position = 0;  // clip frames, 32.32 fixed point
    float pitch = 1;
    float volume = 1;
    SoundGroup group = SoundGroup::Effects;
    std::uint32_t id = 0;  // also the start order: lower is older
    bool loop = false;
  };
  struct GroupState {
    float volume = 1;
    bool muted = false;
  };
  // Holds the attached device's lock while it lives.
  class Guard {
   public:
    explicit Guard(const AudioMixer& mixer);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    AudioDevice* _device;
  };

  static std::size_t Index(SoundGroup group) { return static_cast<std::size_t>(group); }
  // Drops the oldest one-shot voice (the oldest loop only when every voice loops).
  void DropOldest();
  // Adds `count` frames of `clip` from `start` (32.32 clip frames) at `step` into `out`.
  static void MixSpan(const SoundClip& clip, std::uint64_t start, std::uint64_t step, float gain, float* out,
                      int count);
  void Attach(AudioDevice* device) { _device = device; }

  std::vector<Voice> _voices;  // capacity kept at _maxVoices, so Mix never allocates
  std::array<GroupState, kSoundGroupCount> _groups{};
  AudioDevice* _device = nullptr;
  int _sampleRate;
  int _maxVoices;
  float _master = 1;
  std::uint32_t _nextId = 0;
};

}  // namespace eng
