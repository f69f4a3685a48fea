// A timed event's saved record and its times in memory. The record's keys,
// in this order, are the event's save file:
//   {"eventComplete":false,"eventStartSinceEpoch":1767225600,"eventEndSinceEpoch":1767312000,"isActive":true}
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "engine/services/Clock.h"

namespace mk {

struct TimeData {
  bool eventComplete = false;
  std::int64_t eventStartSinceEpoch = 0;  // seconds since 1970 (UTC); 0 or less: never started
  std::int64_t eventEndSinceEpoch = 0;
  bool isActive = false;

  eng::Json ToJson() const;
  // Reads a saved record; a missing or mistyped key keeps its default and is named in `problem`.
  static TimeData FromJson(const eng::Json& json, std::string* problem = nullptr);
  bool operator==(const TimeData&) const = default;
};

struct GameTimes {
  eng::UtcTime EventStartDateTime{};
  eng::UtcTime EventEndDateTime{};
  std::chrono::milliseconds RemainingTimeSpan{0};  // end - now
  std::chrono::milliseconds passTime{0};           // how far now is past the end, once ended
};

}  // namespace mk
