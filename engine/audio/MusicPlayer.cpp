#include "engine/audio/MusicPlayer.h"

#include "engine/audio/MusicLoop.h"

namespace eng {

void MusicPlayer::SetOn(bool on) {
  _on = on;
  _mixer.SetGroupMuted(SoundGroup::Music, !on);
  if (!on) {
    _mixer.Stop(_voice);
    _voice = {};
    return;
  }
  if (_silent || Playing()) return;
  // Soft pads and a slow tune need no more than half the usual rate; the mixer resamples.
  if (!_clip) _clip = MakeMusicLoop(kLoopSampleRate);
  _voice = _mixer.Play(_clip, SoundGroup::Music, kVolume, 1.f, /*loop*/ true);
}

}  // namespace eng
