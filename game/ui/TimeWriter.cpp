/*
 * Turns an event's times into text, a slider value and an image fill. OnEnable draws the current
 * state once and then, if otoStart is set, Listen subscribes to the event's ticks; each tick goes
 * through TimeUpdate, which either writes the parts or, when no time remains, calls Clean.
 * OnDisable drops both subscriptions. The text, slider, image and layout parent are each optional
 * and skipped when null.
 */
#include "game/ui/TimeWriter.h"

#include <cmath>
#include <cstdio>

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/economy/TimeDataSO.h"
#include "game/ui/UIHelper.h"

namespace mk {
namespace {

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string TwoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// Parts a format leaves out are dropped, not carried over or rounded: 1 day 2 hours as TimeNumber
// starts with "02", not "26".
std::string TimeWriter::Format(WriteType type, std::int64_t day, int hour, int minute, int second) {
  const std::string d = std::to_string(day), h = std::to_string(hour), m = std::to_string(minute),
                    s = std::to_string(second);
  switch (type) {
    case WriteType::DayHourMinute:
      return d + "d " + h + "h " + m + "m";
    case WriteType::DayHour:
      return d + "d " + h + "h";
    case WriteType::HourMinuteSecond:
      return h + "h " + m + "m " + s + "s";
    case WriteType::TimeNumber:
      return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
    case WriteType::MinuteAndSeconds:
      return m + "m " + s + "s";
  }
  return {};
}

std::string TimeWriter::CleanText(WriteType type) {
  return type == WriteType::TimeNumber ? std::string() : Format(type, 0, 0, 0, 0);
}

void TimeWriter::OnEnable() {
  if (eng::Text* text = timeTmp.Get()) text->Value.clear();
  if (!timeData) return;
  TimeUpdate(timeData->times);
  if (otoStart) Listen();
}

void TimeWriter::OnDisable() {
  _update.Reset();
  _complete.Reset();
}

void TimeWriter::Start() { RefreshLayouts(); }

void TimeWriter::SetTimeData(TimeDataSO* newTimeData) {
  // Called for its unsubscribing, so ticks of the old event cannot overwrite the new one's text.
  OnDisable();
  timeData = newTimeData;
  if (!timeData) return;
  TimeUpdate(timeData->times);
  // Listens whatever otoStart says; that flag only matters in OnEnable.
  Listen();
}

void TimeWriter::Listen() {
  if (eng::Slider* slider = progress.Get())
    slider->SetRange(0.f, static_cast<float>(timeData->eventTotalSeconds));
  _update = timeData->TimeUpdate.Subscribe([this](const GameTimes& times) { TimeUpdate(times); });
  _complete = timeData->EventComplete.Subscribe([this](TimeDataSO&) {
    if (eng::Slider* slider = progress.Get()) slider->SetValue(0.f);
    if (eng::Image* image = progressImage.Get()) image->FillAmount = 0.f;
  });
}

void TimeWriter::TimeUpdate(const GameTimes& times) {
  if (!timeData) return;
  const std::int64_t total = timeData->eventTotalSeconds;
  // The event's length does not depend on the time left, so this mode keeps its text after the
  // event has run out.
  if (selectedData == SelectedData::TotalEventTime) {
    const TimeParts length = TimeDataSO::CalcSecondsToTime(total);
    Write(length.days, length.hours, length.minutes, 0);
  } else {
    if (times.RemainingTimeSpan <= std::chrono::milliseconds(0)) {
      Clean();
      return;
    }
    // Text rounds down and the slider rounds to nearest. With 59.6 s left of 100, the text shows
    // 59 s and the slider 60, or 40 when progressDirection is set; the fill uses the unrounded
    // 0.596 or 0.404.
    const auto left = std::chrono::floor<std::chrono::seconds>(times.RemainingTimeSpan).count();
    const TimeParts parts = TimeDataSO::CalcSecondsToTime(left);
    Write(parts.days, parts.hours, parts.minutes, parts.seconds);
  }
  const double remaining = std::chrono::duration<double>(times.RemainingTimeSpan).count();
  if (eng::Slider* slider = progress.Get()) {
    const double shown = std::round(remaining);
    slider->SetValue(static_cast<float>(progressDirection ? static_cast<double>(total) - shown : shown));
  }
  if (eng::Image* image = progressImage.Get()) {
    // An event of zero length counts as nothing remaining, which avoids a division by zero.
    const double part = total > 0 ? remaining / static_cast<double>(total) : 0.0;
    // Ends the previous tick's fill tween so that two tweens never drive the same image.
    eng::Tween::Kill(image);
    eng::UiTween::Fill(*image, static_cast<float>(progressDirection ? 1.0 - part : part), kFillSeconds);
  }
}

void TimeWriter::Write(std::int64_t day, int hour, int minute, int second) {
  if (eng::Text* text = timeTmp.Get()) text->Value = Format(writeType, day, hour, minute, second);
  RefreshLayouts();
}

void TimeWriter::Clean() {
  if (eng::Text* text = timeTmp.Get()) text->Value = baseText.empty() ? CleanText(writeType) : baseText;
  if (eng::Slider* slider = progress.Get()) slider->SetValue(0.f);
  if (eng::Image* image = progressImage.Get()) {
    // A fill tween still running would overwrite the 0 set next.
    eng::Tween::Kill(image);
    image->FillAmount = 0.f;
  }
  RefreshLayouts();
}

// Called after each text change, because a new text can change the width its layout group has to
// fit.
void TimeWriter::RefreshLayouts() {
  if (eng::RectTransform* parent = refreshParent.Get())
    UIHelper::RefreshLayoutGroupsImmediateAndRecursive(parent);
}

}  // namespace mk
