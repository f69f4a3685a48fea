// The event time label: the five write types, their cleared texts, and a
// writer following an event's ticks to its end.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/TimeDataSO.h"
#include "game/ui/TimeWriter.h"
#include "tests/game/data/SaveFolder.h"

namespace mk {
namespace {

using namespace std::chrono_literals;

// A type writes just its own units and does not fold larger ones into them: the day is missing
// from "2h 3m 4s" rather than turned into 26 hours. TimeNumber is the one type whose cleared text
// is empty.
TEST(TimeWriterText, WritesEachTypeAndItsClearedText) {
  struct Case {
    WriteType type;
    const char* text;  // for 1 day 2 h 3 min 4 s
    const char* cleared;
  };
  for (const Case& c :
       {Case{WriteType::DayHourMinute, "1d 2h 3m", "0d 0h 0m"}, Case{WriteType::DayHour, "1d 2h", "0d 0h"},
        Case{WriteType::HourMinuteSecond, "2h 3m 4s", "0h 0m 0s"},
        Case{WriteType::TimeNumber, "02:03:04", ""}, Case{WriteType::MinuteAndSeconds, "3m 4s", "0m 0s"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeWriter::Format(c.type, 1, 2, 3, 4), c.text);
    EXPECT_EQ(TimeWriter::CleanText(c.type), c.cleared);
  }
  // Every field is padded to two digits, zero minutes included.
  EXPECT_EQ(TimeWriter::Format(WriteType::TimeNumber, 0, 12, 0, 9), "12:00:09");
}

class TimeWriterTest : public test::SaveFolderTest {
 protected:
  eng::Engine engine;
  eng::ManualClock clock{eng::UtcSeconds(1'800'000'000)};
  TimeDataSO event{"Festival"};
  eng::Text* text = nullptr;
  eng::Image* fill = nullptr;

  TimeWriter* Writer(WriteType type, std::string baseText = {}) {
    // 93784 s is 86400 + 7200 + 180 + 4, or 1 day 2 h 3 min 4 s. The extra 100 s are spent by the
    // first clock step.
    event.eventTotalSeconds = 93784 + 100;
    eng::GameObject* go = &eng::CreateUiObject("Writer")->GetGameObject();
    text = go->AddComponent<eng::Text>();
    fill = eng::CreateUiObject("Fill")->GetGameObject().AddComponent<eng::Image>();
    // The object stays inactive while the writer is filled in, so that activating it last starts
    // it with its type, label, image and event in place.
    go->SetActive(false);
    auto* writer = go->AddComponent<TimeWriter>();
    writer->writeType = type;
    writer->baseText = std::move(baseText);
    writer->timeTmp = text;
    writer->progressImage = fill;
    writer->timeData = &event;
    go->SetActive(true);
    return writer;
  }
};

TEST_F(TimeWriterTest, FollowsTheTicksAndShowsTheBaseTextOnceRunOut) {
  Writer(WriteType::HourMinuteSecond, "Ended");
  event.Activate();
  clock.Advance(100s);
  event.TimeUpdateControl();
  EXPECT_EQ(text->Value, "2h 3m 4s");
  engine.RunFrames(60);  // the fill tweens over 0.99 s
  EXPECT_NEAR(fill->FillAmount, 93784.0 / 93884.0, 1e-4);
  // Together with the first 100 s this uses up exactly the 93884 s of the event, so the end itself
  // is tested and not a time past it.
  clock.Advance(93784s);
  event.TimeUpdateControl();
  EXPECT_EQ(text->Value, "Ended");
  EXPECT_EQ(fill->FillAmount, 0.f);
}

TEST_F(TimeWriterTest, AnEndedEventWithoutBaseTextShowsTheZeroText) {
  Writer(WriteType::DayHour);
  event.Activate();
  // Well past the 93884 s total. The empty base text makes the writer fall back to the cleared
  // text of its type.
  clock.Advance(200000s);
  event.TimeUpdateControl();
  EXPECT_EQ(text->Value, "0d 0h");
}

}  // namespace
}  // namespace mk
