/*
 * Checks the generated sounds by measuring their samples, and checks that clips are cached per
 * name and rate. Making a clip must leave the game's random sequence alone, which is tested by
 * seeding twice and comparing one draw. Unknown names give a null clip and a log line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(Synth, EveryRecipeIsAudibleUnclippedAndClickFree) {
  ASSERT_GE(eng::Synth::Names().size(), 15u);
  for (const std::string_view name : eng::Synth::Names()) {
    SCOPED_TRACE(std::string(name));
    const eng::ClipPtr clip = eng::Synth::Make(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate, eng::Synth::kSampleRate);
    EXPECT_GT(clip->Duration(), 0.02f);
    EXPECT_LE(clip->Duration(), 1.5f) << "feedback sounds stay short";
    float peak = 0.f;
    double energy = 0.0;
    for (const float s : clip->Samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.5f) << "normalised to a healthy level";
    // Root mean square measures the level over the whole clip; a single full-scale sample in a
    // second of silence passes the peak check but gives only about 0.005 here.
    EXPECT_GT(std::sqrt(energy / clip->Frames()), 0.02) << "more than a stray spike";
    EXPECT_LT(std::fabs(clip->Samples.front()), 0.02f) << "starts without a click";
    EXPECT_LT(std::fabs(clip->Samples.back()), 0.02f) << "ends without a click";
  }
}

TEST(Synth, MadeOnceAndSharedWithoutTouchingGameDraws) {
  eng::Random::InitState(9);
  const float expectedDraw = eng::Random::Value();
  // Back to the same seed, so the next draw equals expectedDraw unless making the clips uses up
  // draws in between.
  eng::Random::InitState(9);
  const eng::ClipPtr a = eng::Synth::Make("crunch");  // noise-heavy
  const eng::ClipPtr b = eng::Synth::Make("crunch");
  EXPECT_EQ(a.get(), b.get()) << "every scene build shares the clip made first";
  EXPECT_NE(a.get(), eng::Synth::Make("crunch", 22050).get()) << "another rate is another clip";
  EXPECT_EQ(eng::Random::Value(), expectedDraw) << "making sounds must not shift the game's sequence";
}

TEST(Synth, OtherRatesKeepTheLengthAndUnknownNamesAreRefused) {
  const eng::ClipPtr at44 = eng::Synth::Make("chime");
  const eng::ClipPtr at48 = eng::Synth::Make("chime", 48000);
  EXPECT_EQ(at48->SampleRate, 48000);
  // Length is compared in seconds: the higher rate must give more samples, not a shorter sound.
  EXPECT_NEAR(at48->Duration(), at44->Duration(), 1e-3f);

  eng::LogCapture log;
  EXPECT_FALSE(eng::Synth::Make("kazoo"));
  EXPECT_FALSE(eng::Synth::Has("kazoo"));
  EXPECT_TRUE(log.Contains("Synth::Make: no sound recipe named 'kazoo'"));
}

}  // namespace
