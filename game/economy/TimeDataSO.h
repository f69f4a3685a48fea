// One timed event: a stretch of real time of a fixed length that starts once
// and ends on its own, also while the app is closed. Its start and end are
// kept as seconds since 1970 in its save file, so a restart carries on.
// Times come from eng::Clock, which tests replace.
// An event that has ended stays ended: setting the device clock back (see
// BugControl) neither restarts it nor pays its bonus again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/EventData.h"
#include "game/data/GameDataSO.h"
#include "game/economy/TimeData.h"

namespace mk {

// Days, hours, minutes and seconds of a span.
struct TimeParts {
  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool operator==(const TimeParts&) const = default;
};

class TimeDataSO : public GameDataSO {
 public:
  explicit TimeDataSO(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}

  // Raised when the event ends.
  eng::Event<TimeDataSO&> EventComplete;
  // Raised on every tick of a running event (the tick that ends it too).
  eng::Event<const GameTimes&> TimeUpdate;

  TimeData data;
  GameTimes times;
  // Configuration.
  std::int64_t eventTotalSeconds = 0;
  std::int64_t srPassSeconds = 0;  // how far the debug pass-time step moves the event
  bool dataCleanEndOfTheEvent = true;
  std::string title;                          // what players read, e.g. "Harvest Festival"
  bool activateOnStart = false;               // the game scene starts it if it never ran
  std::vector<EventData> levelCompleteBonus;  // paid with every level won while it runs

  eng::Json GetJsonObjectData() const override { return data.ToJson(); }
  void SetData(const eng::Json& newData) override;

  // Starts the event now if it never started, else picks up its saved times; then it is active.
  // An event that already ended stays ended.
  void Activate();
  // One tick: works out the time left, ends the event when none is, raises TimeUpdate.
  void TimeUpdateControl();
  // Ends the event: saved as complete, data cleared (when asked), EventComplete raised.
  void TimeEnd();
  // Marks it complete and saves, without clearing or raising.
  void TimeEventComplete();
  // Only stops the ticks (saved).
  void StopTimer();
  bool CheckIsActive() const { return data.isActive; }
  const TimeData& GetTimeData() const { return data; }
  // True when the clock reads earlier than the event's start: it has been set back.
  bool BugControl() const;
  void MigrateStartTime(std::int64_t migrateStartTime);
  void SetEventStartDateTime(eng::UtcTime dateTime);
  // Moves the start (and end) earlier by srPassSeconds in whole minutes, then ticks.
  void PassTime();
  static TimeParts CalcSecondsToTime(std::int64_t secondsCount);
  // Event periods gone since the end, a started one counting whole; logs "Energy calc: " and the ratio.
  int HowManyTimeEventCompleteWhenGameClose() const;

  // Running now with a sound clock: what pays levelCompleteBonus.
  bool PaysBonus() const;

 private:
  void SetEndFromSeconds(std::int64_t seconds);
  void SaveRecord() const;
};

}  // namespace mk
