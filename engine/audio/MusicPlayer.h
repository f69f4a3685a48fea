// The background music: one looping voice in the music group, started when
// the music is switched on and stopped when it is switched off. It belongs to
// the feedback library, so it plays on across scene loads. The loop is
// synthesised on first use.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundClip.h"

namespace eng {

class MusicPlayer {
 public:
  static constexpr float kVolume = 0.35f;  // under the effects, which carry the play
  static constexpr int kLoopSampleRate = 22050;

  explicit MusicPlayer(AudioMixer& mixer) : _mixer(mixer) {}
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // On: the music group is unmuted and the loop plays (from its start unless it
  // already does). Off: the group is muted and the loop stopped.
  void SetOn(bool on);
  bool On() const { return _on; }
  bool Playing() const { return _mixer.IsPlaying(_voice); }
  // The loop it plays; made by MakeMusicLoop unless set.
  void SetClip(ClipPtr clip) { _clip = std::move(clip); }
  // Silent: the switch still mutes and unmutes the group, but no loop is made or played
  // (a mixer nobody hears).
  void SetSilent(bool silent) { _silent = silent; }

 private:
  AudioMixer& _mixer;
  ClipPtr _clip;
  VoiceId _voice;
  bool _on = false;
  bool _silent = false;
};

}  // namespace eng
