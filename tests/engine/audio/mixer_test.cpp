/*
 * Mixes clips of constant or ramped samples and compares the output with numbers worked out by
 * hand. Each test builds its own mixer, starts voices and then mixes blocks. Voices advance only
 * as blocks are mixed, so a test controls time by the number of frames it asks for. The device
 * test lets a null device pull the blocks instead, and checks that device and mixer let go of each
 * other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/TestClips.h"
#include "engine/core/Log.h"

namespace {

using eng::AudioMixer;
using eng::SoundGroup;
using testclips::Constant;

// Each call moves the voices on by `frames`, so successive calls return successive stretches of
// the output.
std::vector<float> MixBlock(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames), 123.f);  // Mix must overwrite, not add
  mixer.Mix(out.data(), frames);
  return out;
}

// Gives a voice's length only if its clip has no zero samples, as with Constant; a silent voice
// counts as 0.
int AudibleFrames(const std::vector<float>& block) {
  int n = 0;
  for (const float s : block) n += s != 0.f;
  return n;
}

TEST(AudioMixer, PitchAndSampleRateSetHowLongAClipLasts) {
  struct Case {
    float pitch;
    int clipRate, mixerRate, expectedFrames;
  };
  // A voice steps through its clip by pitch * clipRate / mixerRate samples per frame, and the
  // length is 1000 / step rounded up. Pitch 1.5 gives 666.7, so 667; a 48000 Hz clip at pitch 2 in
  // a 24000 Hz mixer steps by 4 and lasts 250.
  const Case cases[] = {
      {1.f, 44100, 44100, 1000}, {2.f, 44100, 44100, 500},  {0.5f, 44100, 44100, 2000},
      {1.5f, 44100, 44100, 667}, {1.f, 22050, 44100, 2000}, {2.f, 48000, 24000, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", clip " + std::to_string(c.clipRate) + " Hz");
    AudioMixer mixer(c.mixerRate);
    mixer.Play(Constant(0.5f, 1000, c.clipRate), SoundGroup::Effects, 1.f, c.pitch);
    // The block is longer than the slowest case, 2000 frames, so the voice has ended by the time
    // the slots are counted.
    EXPECT_EQ(AudibleFrames(MixBlock(mixer, 5000)), c.expectedFrames);
    EXPECT_EQ(mixer.ActiveVoices(), 0) << "a finished voice frees its slot";
  }
}

TEST(AudioMixer, VoiceEndsAcrossBlocksAndInterpolatesBetweenSamples) {
  auto ramp = std::make_shared<eng::SoundClip>();
  ramp->Samples = {0.f, 0.2f, 0.4f, 0.6f};
  AudioMixer mixer;
  // At pitch 0.5 the first block reads positions 0, 0.5 and 1, and the second 1.5, 2, 2.5, 3, 3.5
  // and 4. Position 3.5 lies between the last sample, 0.6, and silence, hence 0.3.
  const eng::VoiceId v = mixer.Play(ramp, SoundGroup::Effects, 1.f, 0.5f);
  const auto first = MixBlock(mixer, 3);
  EXPECT_FLOAT_EQ(first[1], 0.1f) << "half way between the first two samples";
  EXPECT_FLOAT_EQ(first[2], 0.2f);
  EXPECT_TRUE(mixer.IsPlaying(v));
  const auto second = MixBlock(mixer, 6);
  EXPECT_FLOAT_EQ(second[0], 0.3f) << "the next block carries on where the last stopped";
  EXPECT_FLOAT_EQ(second[4], 0.3f) << "past the end the clip fades towards silence";
  EXPECT_FLOAT_EQ(second[5], 0.f);
  EXPECT_FALSE(mixer.IsPlaying(v));
}

TEST(AudioMixer, MutingAGroupSilencesOnlyItsVoices) {
  AudioMixer mixer;
  // Both clips far outlast the three blocks of 8 frames mixed here, so a changed level can only
  // come from muting.
  mixer.Play(Constant(0.25f, 10000), SoundGroup::Effects);
  mixer.Play(Constant(0.5f, 10000), SoundGroup::UI);
  EXPECT_FLOAT_EQ(MixBlock(mixer, 8)[7], 0.75f);

  mixer.SetGroupMuted(SoundGroup::UI, true);
  EXPECT_FLOAT_EQ(MixBlock(mixer, 8)[7], 0.25f);
  EXPECT_FALSE(mixer.Play(Constant(0.5f, 100), SoundGroup::UI)) << "nothing starts in a muted group";
  // The two voices started first: a muted voice keeps its slot, and the refused play took none.
  EXPECT_EQ(mixer.ActiveVoices(), 2);

  mixer.SetGroupMuted(SoundGroup::UI, false);
  mixer.SetGroupMuted(SoundGroup::Effects, true);
  EXPECT_FLOAT_EQ(MixBlock(mixer, 8)[7], 0.5f) << "the UI voice kept playing while muted";
}

TEST(AudioMixer, VolumesMultiplyAndTheSumIsClamped) {
  struct Case {
    float voice, group, master, expected;
  };
  // The result is 0.5 * voice * group * master, so three halves give 0.5 * 0.125 = 0.0625.
  const Case cases[] = {
      {1.f, 1.f, 1.f, 0.5f},   {0.5f, 1.f, 1.f, 0.25f},     {1.f, 0.5f, 1.f, 0.25f},
      {1.f, 1.f, 0.5f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.0625f}, {1.f, 3.f, 1.f, 0.5f},  // group clamps to 1
      {0.f, 1.f, 1.f, 0.f},
  };
  for (const Case& c : cases) {
    AudioMixer mixer;
    mixer.SetGroupVolume(SoundGroup::Effects, c.group);
    mixer.SetMasterVolume(c.master);
    mixer.Play(Constant(0.5f, 100), SoundGroup::Effects, c.voice);
    EXPECT_FLOAT_EQ(MixBlock(mixer, 4)[2], c.expected)
        << "voice " << c.voice << " group " << c.group << " master " << c.master;
  }
  // Two voices of 0.8 add up to 1.6, beyond full scale; the negative pair tests the lower bound.
  for (const float each : {0.8f, -0.8f}) {
    AudioMixer mixer;
    mixer.Play(Constant(each, 100));
    mixer.Play(Constant(each, 100));
    EXPECT_FLOAT_EQ(MixBlock(mixer, 4)[0], each > 0.f ? 1.f : -1.f) << "the sum is clamped to [-1, 1]";
  }
}

TEST(AudioMixer, FullMixerDropsTheOldestVoice) {
  AudioMixer mixer(44100, 3);
  std::vector<eng::VoiceId> ids;
  // The fourth play finds all three slots taken and pushes out ids[0].
  for (int i = 0; i < 4; ++i) ids.push_back(mixer.Play(Constant(0.1f, 1000)));
  EXPECT_FALSE(mixer.IsPlaying(ids[0]));
  EXPECT_TRUE(mixer.IsPlaying(ids[1]) && mixer.IsPlaying(ids[2]) && mixer.IsPlaying(ids[3]));
  EXPECT_EQ(mixer.ActiveVoices(), 3);

  mixer.Stop(ids[2]);
  mixer.Stop(ids[0]);  // already gone: harmless
  EXPECT_EQ(mixer.ActiveVoices(), 2);
  // ids[1] and ids[3] are left at this point, so a cap of 1 must end ids[1].
  mixer.SetMaxVoices(1);
  EXPECT_TRUE(mixer.IsPlaying(ids[3])) << "lowering the cap keeps the newest";
  EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST(AudioMixer, RefusesPlaysItCannotMake) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    eng::ClipPtr clip;
    float volume, pitch;
  };
  const Case cases[] = {
      {"null clip", nullptr, 1.f, 1.f},
      {"empty clip", Constant(0.f, 0), 1.f, 1.f},
      {"zero pitch", Constant(0.5f, 10), 1.f, 0.f},
      {"negative pitch", Constant(0.5f, 10), 1.f, -1.f},
      {"NaN pitch", Constant(0.5f, 10), 1.f, nan},
      {"negative volume", Constant(0.5f, 10), -0.1f, 1.f},
  };
  for (const Case& c : cases) {
    // One capture per case, so a refusal that logs twice or not at all is caught.
    eng::LogCapture log;
    AudioMixer mixer;
    EXPECT_FALSE(mixer.Play(c.clip, SoundGroup::Effects, c.volume, c.pitch)) << c.what;
    EXPECT_EQ(mixer.ActiveVoices(), 0) << c.what;
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(log.Lines().size(), 1u) << c.what;
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning) << c.what;
  }
}

TEST(AudioMixer, VoiceKeepsItsClipAliveAfterTheOwnerLetsGo) {
  AudioMixer mixer;
  eng::ClipPtr clip = Constant(0.5f, 64);
  mixer.Play(clip);
  // The voice now holds the last reference; all 64 frames must still sound.
  clip.reset();
  EXPECT_EQ(AudibleFrames(MixBlock(mixer, 128)), 64);
}

TEST(NullAudioDevice, PullsTheMixerUntilStoppedOrTheMixerDies) {
  // Declared first, so it also hears whatever the mixer and the devices log while they are torn
  // down.
  eng::LogCapture log;
  auto device = std::make_unique<eng::NullAudioDevice>();
  {
    AudioMixer mixer;
    EXPECT_FALSE(device->Start(mixer)) << "the null device is never heard";
    EXPECT_FALSE(device->Audible());
    mixer.Play(Constant(0.5f, 10));
    EXPECT_EQ(AudibleFrames(device->Pull(32)), 10);

    eng::NullAudioDevice other;
    // Starting a second device on the same mixer detaches the first one.
    other.Start(mixer);
    EXPECT_FALSE(device->Started()) << "one mixer feeds one device at a time";
    other.Stop();
    // Attached again so that the mixer is destroyed while a device is using it.
    device->Start(mixer);
  }  // the mixer goes first: the device must let go of it
  EXPECT_FALSE(device->Started());
  // With no mixer attached, a pull still succeeds and returns silence.
  EXPECT_EQ(AudibleFrames(device->Pull(16)), 0);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

namespace {

TEST(AudioMixer, ALoopStartsOverAtItsEndAndIsTheLastVoiceDropped) {
  auto ramp = std::make_shared<eng::SoundClip>();
  ramp->Samples = {0.1f, 0.2f, 0.3f};
  AudioMixer mixer(44100, 2);
  const eng::VoiceId loop = mixer.Play(ramp, SoundGroup::Music, 1.f, 1.f, /*loop*/ true);
  const auto block = MixBlock(mixer, 7);
  // Seven frames are two passes of three samples and the first sample of a third. At pitch 1 the
  // positions are whole numbers, so exact comparison works.
  EXPECT_EQ(block, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f})) << "no gap at the seam";
  EXPECT_TRUE(mixer.IsPlaying(loop));

  const eng::VoiceId first = mixer.Play(Constant(0.1f, 100), SoundGroup::Effects);
  // By age alone the loop would go, being the oldest voice. Loops are spared while a voice that
  // ends by itself can be dropped.
  mixer.Play(Constant(0.1f, 100), SoundGroup::Effects);  // the voices are full: one must go
  EXPECT_TRUE(mixer.IsPlaying(loop)) << "the music outlives the older effect";
  EXPECT_FALSE(mixer.IsPlaying(first));
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
}

}  // namespace
