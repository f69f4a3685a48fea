// The level timer: its length and text, the countdown by physics steps, the
// alert blinking of the last 16 s, and stopping.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelTimer.h"

namespace mk {
namespace {

// The cases fit 3.25 s an item plus the extra, with 45 s as the least: 16 items give 52 + 5 = 57,
// while 8 give 26 and are raised to 45.
TEST(LevelTimer, TimeFromTheGoalsAndItsText) {
  struct Case {
    int count, extra;
    float seconds;
    const char* text;
  };
  const Case lengths[] = {
      {16, 5, 57.f, "00:57"}, {8, 0, 45.f, "00:45"}, {0, 0, 45.f, "00:45"}, {38, 30, 153.5f, "02:33"}};
  for (const Case& c : lengths) {
    EXPECT_FLOAT_EQ(LevelTimer::LevelTime(c.count, c.extra), c.seconds) << c.count << " + " << c.extra;
    EXPECT_EQ(LevelTimer::TimeCalc(LevelTimer::LevelTime(c.count, c.extra)), c.text);
  }
  // The fraction is cut, not rounded, so 59.99 stays 00:59. Minutes run past 59 without an hours
  // part, and a negative time shows as zero.
  const std::pair<float, const char*> texts[] = {
      {125.9f, "02:05"}, {6000.f, "100:00"}, {59.99f, "00:59"}, {0.f, "00:00"}, {-3.f, "00:00"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(LevelTimer::TimeCalc(seconds), text) << seconds;
}

struct Countdown : ::testing::Test {
  eng::Engine engine;
  LevelTimer* timer = eng::CreateGameObject("Timer")->AddComponent<LevelTimer>();
  eng::Text* text = eng::CreateGameObject("TimeText")->AddComponent<eng::Text>();
  Countdown() { timer->timerText = text; }
  // The added half rounds to the nearest frame, so a product just under a whole number does not
  // lose one.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60.f + 0.5f), 1.f / 60.f); }
  bool Alert() const { return text->Color == timer->textColors[1]; }
};

TEST_F(Countdown, NothingRunsWithoutATime) {
  timer->ActivateTimer();
  EXPECT_FALSE(timer->isActive);
}

TEST_F(Countdown, CountsDownByPhysicsStepsAndBlinksFromSixteenSecondsUntilStopped) {
  EXPECT_EQ(timer->CalculateTime(8, 0), "00:45");
  // Starts just above the alert range instead of running down from 45.
  timer->currentTimeSec = 17.f;
  timer->ActivateTimer();
  timer->ActivateTimer();  // a second start changes nothing
  Seconds(0.5f);
  // Had the second start doubled the countdown, 16.0 would be left, well outside the tolerance.
  EXPECT_NEAR(timer->currentTimeSec, 16.5f, 0.021f) << "one physics step at a time, not two";
  EXPECT_EQ(text->Value, "00:16");
  EXPECT_FALSE(timer->IsBlinking());
  EXPECT_FALSE(Alert());

  // About 15.95 s are left now, just inside the last 16.
  Seconds(0.55f);
  EXPECT_TRUE(timer->IsBlinking());
  // Alert and normal colours take turns every 0.1 s.
  int alertFrames = 0;
  // 24 frames are 0.4 s, or four turns of six frames, so about 12 show the alert colour; the
  // bounds allow two either way.
  for (int i = 0; i < 24; ++i) {
    engine.RunFrames(1, 1.f / 60.f);
    alertFrames += Alert() ? 1 : 0;
  }
  EXPECT_GE(alertFrames, 10);
  EXPECT_LE(alertFrames, 14);

  timer->StopTimer();
  // Taken after the stop, so any later tick would show as a difference.
  const std::string left = text->Value;
  const float leftSec = timer->currentTimeSec;
  Seconds(1.f);
  EXPECT_FALSE(timer->isActive);
  EXPECT_FALSE(timer->IsBlinking());
  EXPECT_FALSE(Alert());
  EXPECT_EQ(text->Value, left) << "the time left stays on screen";
  EXPECT_EQ(timer->currentTimeSec, leftSec);
}

}  // namespace
}  // namespace mk
