/*
 * Plays presets through a real mixer and reads the results back three ways: subscriptions that
 * report the pitch drawn, nonzero frames in the mixed output, and captured log lines. The fixture
 * seeds the random generator and registers one preset, "Test", before each test. Tests then
 * change, replace or play that preset, some with the defaults loaded beside it. Log captures are
 * opened just before the calls they judge, because the checks count lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/FeedbackLibrary.h"
#include "engine/audio/TestClips.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using eng::FeedbackLibrary;
using eng::FeedbackPreset;

class Feedback : public ::testing::Test {
 protected:
  Feedback() {
    // A fixed seed repeats the same sequence on each run, so the pitch spread checks cannot pass
    // one day and fail the next.
    eng::Random::InitState(3);
    FeedbackPreset p;
    p.Name = "Test";
    // No sample is zero, so the nonzero frames in the output show how long the voice ran: about
    // 1000 / pitch. The pitch range is left at its default of 1..1.
    p.Clip = testclips::Constant(0.5f, 1000);
    p.Haptic = {eng::HapticStrength::Light, 0.05f};
    library.Register(p);
  }

  // Frames the voice of one play lasts.
  int PlayedFrames(const std::string& name) {
    // Voices left over from earlier plays would add their own frames to the count. The 4000 frames
    // below hold a whole voice down to pitch 0.25.
    mixer.StopAll();
    library.Play(name);
    std::vector<float> out(4000);
    mixer.Mix(out.data(), 4000);
    return static_cast<int>(std::count_if(out.begin(), out.end(), [](float s) { return s != 0.f; }));
  }

  // Declared before the library, which is built on it; destruction runs in reverse, so the library
  // goes first.
  eng::AudioMixer mixer;
  FeedbackLibrary library{mixer};
};

TEST_F(Feedback, EveryGameFeedbackHasADefault) {
  const char* names[] = {"PickFeedbacks",  "DropFeedbacks", "MergeFeedbacks", "CubeBreak",
                         "LevelComplete",  "LevelFailed",   "MoveToBoards",   "ButtonClick",
                         "ComboEarn",      "CoinEarn",      "BombExplode",    "BombExplodeTimer",
                         "RewardFeedback", "Confetti",      "SpeedUp",        "SpeedDown",
                         "Tooltip",        "WaveComing",    "WaveComplete",   "ChickenDeath",
                         "DiceLand"};
  library.RegisterDefaults();
  // Comparing the counts makes a default that was added without being listed here fail too.
  EXPECT_EQ(FeedbackLibrary::DefaultNames().size(), std::size(names));
  for (const char* name : names) {
    const FeedbackPreset* p = library.Find(name);
    ASSERT_TRUE(p) << name;
    ASSERT_TRUE(p->Clip && !p->Clip->Empty()) << name << " has a sound";
    EXPECT_GT(p->Volume, 0.f) << name;
    EXPECT_LE(p->Volume, 1.f) << name;
    EXPECT_LE(p->MinPitch, p->MaxPitch) << name;
  }
  EXPECT_EQ(library.Find("ButtonClick")->Group, eng::SoundGroup::UI) << "clicks follow the UI sound setting";
}

TEST_F(Feedback, DrawnPitchStaysInItsRangeAndReachesTheMixer) {
  ASSERT_TRUE(library.SetPitchRange("Test", 0.8f, 1.25f));
  std::vector<float> pitches;
  auto sub = library.OnPlayed("Test", [&](const FeedbackPreset&, float pitch) { pitches.push_back(pitch); });
  for (int i = 0; i < 300; ++i) library.Play("Test");
  // A fatal check, because minmax_element on an empty vector returns end iterators, which must not
  // be dereferenced below.
  ASSERT_EQ(pitches.size(), 300u);
  const auto [low, high] = std::minmax_element(pitches.begin(), pitches.end());
  EXPECT_GE(*low, 0.8f);
  EXPECT_LE(*high, 1.25f);
  // The lowest 0.05 is a ninth of the 0.45 wide range, so 300 even draws would all miss it with a
  // chance of (8/9)^300, below 1e-15.
  EXPECT_LT(*low, 0.85f) << "draws spread over the whole range";
  EXPECT_GT(*high, 1.2f);

  for (int i = 0; i < 3; ++i) {
    // This play also reaches the subscriber, so pitches.back() is its pitch once the call returns.
    // Pitch 0.8 gives 1250 frames and 1.25 gives 800.
    const int frames = PlayedFrames("Test");
    EXPECT_NEAR(frames, 1000.f / pitches.back(), 1.f) << "the voice plays at the pitch drawn";
  }
}

TEST_F(Feedback, PlayingSubscriberMovesTheRangeForThatVeryPlay) {
  // A combo controller: each play in a streak goes a little higher.
  float level = 1.f;
  // Runs before the pitch is drawn. Equal ends leave the draw no choice, which is why the pitches
  // can be compared exactly.
  auto controller = library.OnPlaying("Test", [&](const FeedbackPreset& p) {
    library.SetPitchRange(p.Name, level, level);
    level += 0.25f;
  });
  std::vector<float> pitches;
  auto played =
      library.OnPlayed("Test", [&](const FeedbackPreset&, float pitch) { pitches.push_back(pitch); });
  for (int i = 0; i < 3; ++i) library.Play("Test");
  EXPECT_EQ(pitches, (std::vector<float>{1.f, 1.25f, 1.5f}));
  // Frame i reads the clip at i * 1.75. Frame 571 reads 999.25, still inside the 1000 samples, and
  // frame 572 reads 1001, so 572 frames sound.
  EXPECT_EQ(PlayedFrames("Test"), 572) << "the fourth play, at pitch 1.75, lasts 1000 / 1.75 frames";

  // By now level is 2, so a controller that still ran would make the next play 2 instead of 1.75.
  controller.Reset();
  library.Play("Test");
  EXPECT_EQ(pitches.back(), 1.75f) << "the last range set stays once the controller is gone";
}

TEST_F(Feedback, MisuseIsLoggedAndChangesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN compares false with everything, so a test for low > high alone would accept the last two
  // pairs.
  const std::pair<float, float> badRanges[] = {{0.f, 1.f}, {-1.f, 1.f}, {1.2f, 1.1f}, {nan, 1.f}, {1.f, nan}};
  for (const auto& [lo, hi] : badRanges) {
    // A new capture per range, so the single line counted belongs to this refusal.
    eng::LogCapture log;
    EXPECT_FALSE(library.SetPitchRange("Test", lo, hi)) << lo << ".." << hi;
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(library.Find("Test")->MinPitch, 1.f);
    EXPECT_EQ(library.Find("Test")->MaxPitch, 1.f);
  }

  eng::LogCapture log;
  EXPECT_FALSE(library.Play("Nope"));
  EXPECT_FALSE(library.SetPitchRange("Nope", 1.f, 2.f));
  EXPECT_FALSE(library.OnPlayed("Nope", [](const FeedbackPreset&, float) {}).Active());
  EXPECT_EQ(log.Count("FeedbackLibrary::Play: no feedback preset named 'Nope'"), 1);
  // One line for each of the three refused calls, counted before the inverted preset below can log
  // anything.
  EXPECT_EQ(log.Lines().size(), 3u);

  FeedbackPreset inverted;
  inverted.Name = "Inverted";
  inverted.MinPitch = 2.f;
  inverted.MaxPitch = 1.f;
  library.Register(inverted);
  EXPECT_EQ(library.Find("Inverted")->MaxPitch, 1.f) << "a bad registered range falls back to 1..1";
  EXPECT_FALSE(library.Play("Inverted")) << "no clip: no voice";
}

TEST_F(Feedback, ReplacingAPresetKeepsItsSubscribers) {
  int plays = 0;
  auto sub = library.OnPlayed("Test", [&](const FeedbackPreset&, float) { ++plays; });
  // A copy, so the preset handed to Register is not the library's own entry.
  FeedbackPreset louder = *library.Find("Test");
  louder.Volume = 0.5f;
  // Subscriptions go by name: the one made on the old preset must hear the play of the new one.
  library.Register(louder);
  library.Play("Test");
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(library.Find("Test")->Volume, 0.5f);
}

TEST_F(Feedback, SettingsAndVisualHooksFollowThePreset) {
  library.RegisterDefaults();
  std::vector<std::pair<float, float>> shakes;
  std::vector<float> flashes;
  // The subscriptions must be kept in variables, since one that is destroyed stops listening at
  // once.
  auto s1 = library.CameraShakeRequested.Subscribe([&](float s, float d) { shakes.emplace_back(s, d); });
  auto s2 = library.ScreenFlashRequested.Subscribe([&](eng::Vec4, float d) { flashes.push_back(d); });

  library.Play("ButtonClick");
  EXPECT_TRUE(shakes.empty() && flashes.empty()) << "a click has no visual";
  library.Play("BombExplode");
  // Expected values come from the preset itself, so retuning the bomb does not break the test.
  const eng::FeedbackVisual& bomb = library.Find("BombExplode")->Visual;
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_EQ(shakes[0], std::make_pair(bomb.Shake->Strength, bomb.Shake->Duration));
  EXPECT_EQ(flashes, std::vector<float>{bomb.Flash->Duration});

  // Opened after the plays above, so the first line captured is the haptic of "Test".
  eng::LogCapture log;
  library.Play("Test");
  EXPECT_EQ(log.Count("haptic: light 0.05 s"), 1);
  EXPECT_EQ(log.Lines().at(0).level, eng::LogLevel::Debug);
  library.GetHaptics().SetEnabled(false);
  library.Play("Test");
  EXPECT_EQ(log.Count("haptic: light 0.05 s"), 1) << "vibration switched off";

  mixer.SetGroupMuted(eng::SoundGroup::UI, true);
  EXPECT_FALSE(library.Play("ButtonClick")) << "UI sounds off";
  EXPECT_TRUE(library.Play("CubeBreak")) << "effects still on";
}

TEST_F(Feedback, EveryDefaultPlaysOnTheSilentDeviceWithoutComplaint) {
  eng::NullAudioDevice device;
  device.Start(mixer);
  library.RegisterDefaults();
  eng::LogCapture log;
  for (const std::string_view name : FeedbackLibrary::DefaultNames()) {
    EXPECT_TRUE(library.Play(name)) << name;
    device.Pull(441);
  }
  // The fixture's mixer runs at 44100 Hz, so a pull of 441 frames is 10 ms and the loop gives up
  // after 4 seconds instead of hanging on a voice that never ends.
  for (int i = 0; i < 400 && mixer.ActiveVoices() > 0; ++i) device.Pull(441);
  EXPECT_EQ(mixer.ActiveVoices(), 0) << "every sound ran to its end";
  // Debug lines are expected, because haptics are logged at that level; anything higher is a
  // complaint.
  for (const eng::LogLine& line : log.Lines()) EXPECT_EQ(line.level, eng::LogLevel::Debug) << line.text;
}

}  // namespace
