// Shows a timed event's time left (or its length) as text, and optionally as
// a slider or an image fill, from the event's ticks; the cleared text once
// it has run out. Text by write type for 1 day 2 h 3 min 4 s:
//   DayHourMinute "1d 2h 3m", DayHour "1d 2h", HourMinuteSecond "2h 3m 4s",
//   TimeNumber "02:03:04", MinuteAndSeconds "3m 4s".
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeData.h"

namespace mk {

class TimeDataSO;

enum class WriteType {
  DayHourMinute = 0,
  DayHour = 1,
  HourMinuteSecond = 2,
  TimeNumber = 3,
  MinuteAndSeconds = 4
};
enum class SelectedData { RemainingTime = 0, TotalEventTime = 1 };

class TimeWriter : public eng::Component {
 public:
  static constexpr float kFillSeconds = 0.99f;

  std::string baseText;  // shown once the time has run out, when not empty
  bool otoStart = true;  // listen from the start
  WriteType writeType = WriteType::DayHourMinute;
  SelectedData selectedData = SelectedData::RemainingTime;
  TimeDataSO* timeData = nullptr;  // owned by the content
  eng::Ref<eng::Text> timeTmp;
  eng::Ref<eng::RectTransform> refreshParent;
  eng::Ref<eng::Slider> progress;      // optional
  eng::Ref<eng::Image> progressImage;  // optional
  bool progressDirection = false;      // show the elapsed part instead of the remaining one

  // The text of `writeType` for the given parts.
  static std::string Format(WriteType type, std::int64_t day, int hour, int minute, int second);
  // The text of `writeType` once the time has run out ("0d 0h 0m", ..., "" for TimeNumber).
  static std::string CleanText(WriteType type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Stops listening to the old event, shows the new one and listens to it.
  void SetTimeData(TimeDataSO* newTimeData);
  // Shows `times` of the event.
  void TimeUpdate(const GameTimes& times);
  void Write(std::int64_t day, int hour, int minute, int second);
  // The cleared state: the zero (or base) text, slider and fill at 0.
  void Clean();

 private:
  void Listen();
  void RefreshLayouts();

  eng::Subscription _update;
  eng::Subscription _complete;
};

}  // namespace mk
