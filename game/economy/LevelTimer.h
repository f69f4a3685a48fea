// The countdown of a timed level. Its length follows from the goals; it is
// written when the goals are set, starts when the goal intro has gone, blinks
// in its alert colour for the last 16 s, and on reaching zero loses the level
// with the "Time Over" title.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace mk {

class LevelTimer : public eng::SingleInstance<LevelTimer> {
 public:
  static constexpr float kMinimumSeconds = 45.f;
  static constexpr float kSecondsPerItem = 3.25f;
  static constexpr float kAlertSeconds = 16.f;
  static constexpr float kBlinkSeconds = 0.1f;

  bool isActive = false;
  float totalTimeSec = 0.f;
  float currentTimeSec = 0.f;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::GameObject> timerParent;  // shown once the level has a time; optional
  std::vector<eng::Vec4> textColors{{0.38f, 0.24f, 0.12f, 1.f}, {0.86f, 0.18f, 0.12f, 1.f}};  // normal, alert

  // The larger of 45 s and 3.25 s per item plus the extra seconds.
  static float LevelTime(int totalCount, int extraSecond);
  // "mm:ss" with at least two digits of minutes; never below "00:00".
  static std::string TimeCalc(float seconds);

  // Sets the total and the time left for `totalCount` items, writes it and returns the text.
  std::string CalculateTime(int totalCount, int extraSecond);
  std::string GetTotalTime() const { return TimeCalc(totalTimeSec); }
  // Starts the countdown; nothing without a time or while it runs.
  void ActivateTimer();
  // Stops a running countdown; the time left stays on screen.
  void StopTimer();
  // The alert blinking runs.
  bool IsBlinking() const { return _colorAnim; }

 private:
  eng::Routine TimerIe();
  eng::Routine TimerAnimIe();
  void TimeOver();
  void WriteText(float seconds);
  void SetColor(std::size_t index);

  bool _colorAnim = false;
};

}  // namespace mk
