// A timed event on a hand-set clock: its save record, ticks, end, the
// periods past its end, the debug pass-time step, and a clock set back.
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "game/economy/TimeDataSO.h"
#include "tests/game/data/SaveFolder.h"

namespace mk {
namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kStart = 1'800'000'000;

// The event's name gives its save file, Festival.json, and its length is one hour. The clock moves
// only when a test moves it.
class TimeDataTest : public test::SaveFolderTest {
 protected:
  eng::ManualClock clock{eng::UtcSeconds(kStart)};
  TimeDataSO event{"Festival"};
  TimeDataTest() { event.eventTotalSeconds = 3600; }
};

TEST(CalcSecondsToTime, SplitsIntoDaysHoursMinutesSeconds) {
  struct Case {
    std::int64_t seconds;
    TimeParts parts;
  };
  // 93784 is 86400 + 7200 + 180 + 4, hence 1, 2, 3, 4. Days are the largest unit, so 30 of them
  // stay 30.
  for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{59, {0, 0, 0, 59}}, Case{3600, {0, 1, 0, 0}},
                        Case{86399, {0, 23, 59, 59}}, Case{90061, {1, 1, 1, 1}}, Case{93784, {1, 2, 3, 4}},
                        Case{30 * 86400 + 61, {30, 0, 1, 1}}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeDataSO::CalcSecondsToTime(c.seconds), c.parts);
  }
}

TEST_F(TimeDataTest, StartsNowAndSavesItsRecordInKeyOrder) {
  event.Activate();
  EXPECT_TRUE(event.CheckIsActive());
  // The whole text is compared, so a renamed or reordered key fails here. The end is the start
  // plus 3600.
  EXPECT_EQ(Text("Festival.json"),
            "{\"eventComplete\":false,\"eventStartSinceEpoch\":1800000000,"
            "\"eventEndSinceEpoch\":1800003600,\"isActive\":true}");
  EXPECT_EQ(event.times.RemainingTimeSpan, 3600s);
}

TEST_F(TimeDataTest, TicksDownThenEndsOnceAndRaisesOnTheEndingTick) {
  event.Activate();
  std::vector<std::chrono::milliseconds> ticks;
  int ended = 0;
  auto a = event.TimeUpdate.Subscribe([&](const GameTimes& t) { ticks.push_back(t.RemainingTimeSpan); });
  auto b = event.EventComplete.Subscribe([&](TimeDataSO&) { ++ended; });
  // 3600 - 1000 leaves 2600 s for the first tick, and the next advance lands exactly on the end,
  // which already counts as ended.
  clock.Advance(1000s);
  event.TimeUpdateControl();
  clock.Advance(2600s);
  event.TimeUpdateControl();
  event.TimeUpdateControl();  // ended: no more ticks
  EXPECT_EQ(ticks, (std::vector<std::chrono::milliseconds>{2600s, 0s}));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(event.GetTimeData().eventComplete);
  EXPECT_FALSE(event.CheckIsActive());
  EXPECT_NE(Text("Festival.json").find("\"eventComplete\":true"), std::string::npos);
}

TEST_F(TimeDataTest, ReopenedAfterTheEndCountsThePeriodsGone) {
  event.Activate();
  // Another run of the app, 2.5 h after the end.
  TimeDataSO reopened("Festival");
  // The length is not part of the saved record, so the second object needs it set again; start and
  // end come from the file.
  reopened.eventTotalSeconds = 3600;
  reopened.OnAssetLoaded();
  // The event is still running in the record, so it is this update that finds the end passed, 9000
  // s ago.
  clock.Advance(3600s + 9000s);
  reopened.TimeUpdateControl();
  EXPECT_TRUE(reopened.GetTimeData().eventComplete);
  EXPECT_EQ(reopened.times.passTime, 9000s);
  _log.Clear();
  // 9000 / 3600 is 2.5 periods, returned as 3. This case alone does not tell rounding up from
  // rounding to nearest.
  EXPECT_EQ(reopened.HowManyTimeEventCompleteWhenGameClose(), 3);
  EXPECT_TRUE(_log.Contains("Energy calc: 2.5"));
}

TEST_F(TimeDataTest, PassTimeMovesTheEventByWholeMinutes) {
  event.srPassSeconds = 1000;  // 16 min 40 s: 16 min count
  event.Activate();
  event.PassTime();
  // Start and end both move back by 16 * 60 = 960 s, so the length stays 3600 and only the
  // remaining time shrinks.
  EXPECT_EQ(event.GetTimeData().eventStartSinceEpoch, kStart - 960);
  EXPECT_EQ(event.GetTimeData().eventEndSinceEpoch, kStart - 960 + 3600);
  EXPECT_EQ(event.times.RemainingTimeSpan, 3600s - 960s);
}

TEST_F(TimeDataTest, AClockSetBackNeitherRestartsAnEndedEventNorPaysItsBonus) {
  event.Activate();
  EXPECT_TRUE(event.PaysBonus());
  // A minute before the recorded start is a time the event cannot have reached, which BugControl
  // reports.
  clock.Set(eng::UtcSeconds(kStart - 60));
  EXPECT_TRUE(event.BugControl());
  EXPECT_FALSE(event.PaysBonus());  // running, but the clock cannot be trusted
  // 4000 s is past the 3600 s length, so this update ends the event.
  clock.Set(eng::UtcSeconds(kStart + 4000));
  event.TimeUpdateControl();
  ASSERT_TRUE(event.GetTimeData().eventComplete);

  // By the clock alone 3590 s would remain, but the saved completion wins over it, and Activate
  // does not start the event anew.
  clock.Set(eng::UtcSeconds(kStart + 10));  // back inside the event's hour
  event.Activate();
  event.TimeUpdateControl();
  EXPECT_TRUE(event.GetTimeData().eventComplete);
  EXPECT_FALSE(event.CheckIsActive());
  EXPECT_FALSE(event.PaysBonus());
}

TEST_F(TimeDataTest, ABrokenRecordFallsBackToNeverStartedWithAWarning) {
  // The first field has the wrong type and takes its default, while the valid start beside it is
  // still read: the fallback works field by field.
  Put("Festival.json", "{\"eventComplete\":\"yes\",\"eventStartSinceEpoch\":1800000000}");
  event.OnAssetLoaded();
  EXPECT_FALSE(event.GetTimeData().eventComplete);
  EXPECT_EQ(event.GetTimeData().eventStartSinceEpoch, 1800000000);
  EXPECT_EQ(Mentions("Festival.json: 'eventComplete' is missing or not of its type"), 1);
}

}  // namespace
}  // namespace mk
