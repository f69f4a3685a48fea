#include "game/economy/LevelTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/LevelFailUi.h"

namespace mk {

float LevelTimer::LevelTime(int totalCount, int extraSecond) {
  return std::max(kMinimumSeconds,
                  kSecondsPerItem * static_cast<float>(totalCount) + static_cast<float>(extraSecond));
}

std::string LevelTimer::TimeCalc(float seconds) {
  const float shown = std::max(0.f, seconds);
  const long minutes = static_cast<long>(std::floor(shown / 60.f));
  const long rest = static_cast<long>(std::floor(std::fmod(shown, 60.f)));
  char text[48];  // room for any two longs
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  return text;
}

std::string LevelTimer::CalculateTime(int totalCount, int extraSecond) {
  totalTimeSec = LevelTime(totalCount, extraSecond);
  currentTimeSec = totalTimeSec;
  if (eng::GameObject* shown = timerParent.Get()) shown->SetActive(true);
  WriteText(currentTimeSec);
  return GetTotalTime();
}

void LevelTimer::ActivateTimer() {
  if (currentTimeSec <= 0.f || isActive) return;
  isActive = true;
  StartRoutine(TimerIe());
}

void LevelTimer::StopTimer() {
  if (!isActive) return;
  isActive = false;
  _colorAnim = false;
  SetColor(0);
}

eng::Routine LevelTimer::TimerIe() {
  while (isActive) {
    currentTimeSec -= eng::Time::FixedDeltaTime();
    WriteText(currentTimeSec);
    co_await eng::NextPhysicsStep();
    if (!isActive) co_return;
    if (!_colorAnim && currentTimeSec <= kAlertSeconds) {
      _colorAnim = true;
      StartRoutine(TimerAnimIe());
    }
    if (currentTimeSec <= 0.f) {
      TimeOver();
      co_return;
    }
  }
}

eng::Routine LevelTimer::TimerAnimIe() {
  // Checked after each wait, so a stopped timer is never left in the alert colour.
  while (_colorAnim) {
    SetColor(1);
    co_await eng::Wait(kBlinkSeconds);
    if (!_colorAnim) co_return;
    SetColor(0);
    co_await eng::Wait(kBlinkSeconds);
  }
}

void LevelTimer::TimeOver() {
  isActive = false;
  _colorAnim = false;
  eng::Log::Info("Time Over!");
  WriteText(0.f);
  SetColor(0);
  LevelManager* levels = LevelManager::Instance();
  // A level already ended keeps its ending.
  if (levels->IsLevelComplete() || levels->IsLevelFail()) return;
  LevelFailUi* failScreen = LevelFailUi::Instance();
  if (failScreen) failScreen->ChangeTitleToTimeOver();
  // The loss goes through the level's one ending, so a goal met by a late
  // collectable cannot win it as well, and the mode's fail action clears the
  // board: a retry plays the level from its design, with its full time.
  const bool hasFailAction = static_cast<bool>(levels->levelFailAction);
  levels->LevelFail();
  if (!hasFailAction) LevelDataManager::Instance()->LevelFail();
  if (failScreen) failScreen->CanvasControl(true);
}

void LevelTimer::WriteText(float seconds) {
  if (eng::Text* text = timerText.Get()) text->Value = TimeCalc(seconds);
}

void LevelTimer::SetColor(std::size_t index) {
  eng::Text* text = timerText.Get();
  if (text && index < textColors.size()) text->Color = textColors[index];
}

}  // namespace mk
