// Frame time of the current engine. Scaled values follow the time scale;
// during a physics step DeltaTime() answers the step length.
#pragma once

#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;              // scaled seconds since start, at this frame
  double unscaledTime = 0;      // real seconds since start, at this frame
  double fixedTime = 0;         // scaled seconds of physics steps taken
  double fixedAccumulator = 0;  // scaled time not yet stepped
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;
  int targetFrameRate = 60;
  bool vSync = false;
  bool inFixedStep = false;
  std::int64_t frameCount = 0;  // frames begun; 1 during the first Tick
  std::int64_t fixedStepCount = 0;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double Seconds();          // scaled time at this frame
  static double UnscaledSeconds();  // real time at this frame
  static double FixedSeconds();
  static std::int64_t FrameCount();
  static std::int64_t FixedStepCount();
  static bool InFixedStep();
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool VSync();
  static void SetVSync(bool on);

  static TimeState& State();
};

}  // namespace eng
