// The background music: a calm loop that repeats without a click at its seam,
// played as one looping voice switched on and off as a whole.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MusicLoop.h"
#include "engine/audio/MusicPlayer.h"

namespace {

TEST(MusicLoop, IsAQuietSeamlessLoopOfItsLength) {
  const eng::ClipPtr clip = eng::MakeMusicLoop(22050);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->Duration(), eng::kMusicLoopSeconds, 0.01f);
  float peak = 0.f;
  double energy = 0.0;
  for (const float s : clip->Samples) {
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
  }
  EXPECT_LE(peak, 0.71f);
  // The root mean square over the whole clip: one loud sample among thousands would pass a peak
  // check but leave this near zero.
  EXPECT_GT(std::sqrt(energy / clip->Frames()), 0.05) << "music all through, not a stray note";
  // When the clip loops, the first sample follows the last, so a jump between them would be heard
  // on each pass.
  EXPECT_LT(std::fabs(clip->Samples.front() - clip->Samples.back()), 0.02f) << "no click where it repeats";
  EXPECT_EQ(eng::MakeMusicLoop(22050)->Samples, clip->Samples) << "the same samples every time";
}

TEST(MusicPlayer, OnPlaysOneLoopOffStopsItAndMutesTheGroup) {
  eng::AudioMixer mixer(8000);
  eng::MusicPlayer music(mixer);
  auto tone = std::make_shared<eng::SoundClip>();
  tone->SampleRate = 8000;
  // At the mixer's own rate this lasts 100 frames. The block of 1000 below is ten passes, so its
  // last frame is nonzero only if the voice loops.
  tone->Samples.assign(100, 0.5f);
  music.SetClip(tone);

  music.SetOn(true);
  music.SetOn(true);  // already playing: not a second voice
  EXPECT_TRUE(music.Playing());
  EXPECT_EQ(mixer.ActiveVoices(), 1);
  std::vector<float> block(1000);
  mixer.Mix(block.data(), 1000);
  EXPECT_TRUE(music.Playing()) << "loops past its own length";
  EXPECT_FLOAT_EQ(block[999], 0.5f * eng::MusicPlayer::kVolume);

  music.SetOn(false);
  EXPECT_FALSE(music.Playing());
  EXPECT_TRUE(mixer.GroupMuted(eng::SoundGroup::Music));
  EXPECT_FALSE(mixer.GroupMuted(eng::SoundGroup::Effects)) << "the effects keep their own switch";
  // Switching on must undo the mute as well, since a muted group refuses new voices.
  music.SetOn(true);
  EXPECT_TRUE(music.Playing());
}

}  // namespace
