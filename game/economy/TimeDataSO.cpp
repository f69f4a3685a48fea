/*
 * Runs a timed event from a saved start and end in seconds. Activate fixes the start once and
 * marks the record active; each TimeUpdateControl then measures the end against the clock and
 * calls TimeEnd when nothing is left. `data` is what gets saved and `times` is worked out from it,
 * so a new start goes through SetEventStartDateTime, which changes both.
 */
#include "game/economy/TimeDataSO.h"

#include <charconv>
#include <cmath>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "game/data/JsonStaticSaveAndLoad.h"

namespace mk {
namespace {

using std::chrono::milliseconds;

eng::UtcTime FromSeconds(std::int64_t seconds) { return eng::UtcSeconds(seconds); }

std::string ShortestText(double x) {
  char text[32];
  const auto [end, ec] = eng::DoubleToChars(text, text + sizeof text, x);
  return ec == std::errc() ? std::string(text, end) : std::to_string(x);
}

}  // namespace

void TimeDataSO::SetData(const eng::Json& newData) {
  std::string problem;
  // Null means there is no saved record: defaults, without a warning.
  data = newData.is_null() ? TimeData{} : TimeData::FromJson(newData, &problem);
  if (!problem.empty())
    eng::Log::Warning("TimeDataSO " + Name() + ": " + fileName + ".json: " + problem + "; using its default");
  // Times in memory follow the record, so a restarted app ticks from the saved end.
  times = GameTimes{};
  if (data.eventStartSinceEpoch > 0) {
    times.EventStartDateTime = FromSeconds(data.eventStartSinceEpoch);
    times.EventEndDateTime = FromSeconds(data.eventEndSinceEpoch);
    // Until the first tick this is the whole length, not the time left: start 1000 and end 4600
    // give 3600 s.
    times.RemainingTimeSpan = times.EventEndDateTime - times.EventStartDateTime;
  }
}

void TimeDataSO::Activate() {
  // A complete flag without a start does not block; the next branch clears it and starts the
  // event.
  if (data.eventComplete && data.eventStartSinceEpoch > 0) {
    eng::Log::Debug("TimeDataSO " + Name() + ": already ended; it does not run again");
    return;
  }
  // A saved start is kept, so activating after StopTimer goes on towards the old end: the stopped
  // time counts as passed.
  if (data.eventStartSinceEpoch < 1) {
    data.eventComplete = false;
    SetEventStartDateTime(eng::Clock::Now());
  }
  times.EventStartDateTime = FromSeconds(data.eventStartSinceEpoch);
  times.EventEndDateTime = FromSeconds(data.eventEndSinceEpoch);
  times.RemainingTimeSpan = times.EventEndDateTime - times.EventStartDateTime;
  data.isActive = true;
  SaveRecord();
}

void TimeDataSO::SetEventStartDateTime(eng::UtcTime dateTime) {
  times.EventStartDateTime = dateTime;
  data.eventStartSinceEpoch = eng::SecondsSinceEpoch(dateTime);
  // The end moves with the start: start 1000 and eventTotalSeconds 3600 give 4600.
  SetEndFromSeconds(data.eventStartSinceEpoch + eventTotalSeconds);
  SaveRecord();
}

void TimeDataSO::MigrateStartTime(std::int64_t migrateStartTime) {
  SetEventStartDateTime(FromSeconds(migrateStartTime));
}

void TimeDataSO::SetEndFromSeconds(std::int64_t seconds) {
  times.EventEndDateTime = FromSeconds(seconds);
  data.eventEndSinceEpoch = seconds;
}

void TimeDataSO::TimeUpdateControl() {
  // A complete event never ticks again, whatever the clock says.
  if (!data.isActive || data.eventComplete || data.eventStartSinceEpoch <= 0 || data.eventEndSinceEpoch <= 0)
    return;
  const eng::UtcTime now = eng::Clock::Now();
  times.EventStartDateTime = FromSeconds(data.eventStartSinceEpoch);
  times.EventEndDateTime = FromSeconds(data.eventEndSinceEpoch);
  times.RemainingTimeSpan = times.EventEndDateTime - now;
  if (times.RemainingTimeSpan <= milliseconds(0)) {
    times.passTime = now - times.EventEndDateTime;
    TimeEnd();
  }
  // Handlers get a copy, so one that changes `times` does not alter what the next one reads.
  const GameTimes copy = times;
  TimeUpdate.Raise(copy);
}

void TimeDataSO::TimeEnd() {
  // The ended record is saved before Clear and before any EventComplete handler runs.
  data.isActive = false;
  data.eventComplete = true;
  SaveRecord();
  if (dataCleanEndOfTheEvent) Clear();
  EventComplete.Raise(*this);
}

void TimeDataSO::TimeEventComplete() {
  data.isActive = false;
  data.eventComplete = true;
  SaveRecord();
}

void TimeDataSO::StopTimer() {
  data.isActive = false;
  SaveRecord();
}

bool TimeDataSO::BugControl() const {
  return eng::SecondsSinceEpoch(eng::Clock::Now()) < data.eventStartSinceEpoch;
}

void TimeDataSO::PassTime() {
  // Integer division drops the odd seconds: 150 becomes 120, and anything from 0 to 59 moves
  // nothing but still ticks.
  const std::int64_t wholeMinutes = srPassSeconds / 60 * 60;
  SetEventStartDateTime(FromSeconds(data.eventStartSinceEpoch - wholeMinutes));
  TimeUpdateControl();
}

TimeParts TimeDataSO::CalcSecondsToTime(std::int64_t s) {
  return {s / 86400, static_cast<int>(s % 86400 / 3600), static_cast<int>(s % 86400 % 3600 / 60),
          static_cast<int>(s % 86400 % 3600 % 60)};
}

int TimeDataSO::HowManyTimeEventCompleteWhenGameClose() const {
  if (eventTotalSeconds <= 0) {
    eng::Log::Error("TimeDataSO " + Name() + ": eventTotalSeconds is " + std::to_string(eventTotalSeconds) +
                    "; give the event a length above 0");
    return 0;
  }
  // 5400 s past the end of a 3600 s event is 1.5 periods, returned as 2.
  const double x =
      std::chrono::duration<double>(times.passTime).count() / static_cast<double>(eventTotalSeconds);
  eng::Log::Info("Energy calc: " + ShortestText(x));
  return std::max(0, static_cast<int>(std::ceil(x)));
}

bool TimeDataSO::PaysBonus() const {
  if (!data.isActive || data.eventComplete || BugControl()) return false;
  // The flags change only on a tick, so the clock is asked too: an event past its end but not yet
  // ticked pays nothing.
  return eng::Clock::Now() < FromSeconds(data.eventEndSinceEpoch);
}

void TimeDataSO::SaveRecord() const { JsonStaticSaveAndLoad::Save(fileName, GetJsonObjectData()); }

}  // namespace mk
