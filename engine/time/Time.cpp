/*
 * Gives static access to the TimeState held by the current Engine. Nothing is cached here, so each
 * call works on whichever engine is current at that moment. DeltaTime() and Seconds() switch to
 * the physics step's values while inFixedStep is set, so the same game code can run in a frame or
 * in a step.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

TimeState& Time::State() { return Engine::Current().GetTime(); }

float Time::DeltaTime() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused along with zero and negative steps.
  if (!(seconds > 0.f)) {
    Log::Error("Time::SetFixedDeltaTime: the physics step must be above 0 s; keeping " +
               std::to_string(State().fixedDeltaTime));
    return;
  }
  State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, so scaled time can stop but not be set to run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.f, scale); }
double Time::Seconds() { return State().inFixedStep ? State().fixedTime : State().time; }
double Time::UnscaledSeconds() { return State().unscaledTime; }
double Time::FixedSeconds() { return State().fixedTime; }
std::int64_t Time::FrameCount() { return State().frameCount; }
std::int64_t Time::FixedStepCount() { return State().fixedStepCount; }
bool Time::InFixedStep() { return State().inFixedStep; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
// Zero or a negative cap is raised to 0.001 s.
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 1e-3f); }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Time::VSync() { return State().vSync; }
void Time::SetVSync(bool on) { State().vSync = on; }

}  // namespace eng
