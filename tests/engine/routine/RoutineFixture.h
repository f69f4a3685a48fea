// Shared pieces of the routine tests: an engine with a host component, a trace
// of where in the frame each step of a routine ran, and a sentinel local that
// counts its destruction.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace rt {

using Trace = std::vector<std::string>;

// Where the frame is: Clock's hooks set it, so a resume can tell its phase.
inline const char*& PhaseMark() {
  static const char* mark = "idle";
  return mark;
}

// "frame:phase" with phase one of step (OnPhysicsStep), frame (OnFrame, after
// Update), end (OnEndOfFrame, after LateUpdate) or idle (between ticks).
inline std::string Now() {
  return std::to_string(eng::Time::FrameCount()) + ":" + (eng::Time::InFixedStep() ? "step" : PhaseMark());
}

inline void Stamp(Trace* trace, const std::string& label) { trace->push_back(label + "@" + Now()); }

class Clock : public eng::Component {
 public:
  void Update() override { PhaseMark() = "frame"; }
  void LateUpdate() override { PhaseMark() = "end"; }
};

// Owner of the routines under test; a test may hang code on its hooks.
class Host : public eng::Component {
 public:
  void FixedUpdate() override { Call(fixedUpdate); }
  void Update() override { Call(update); }
  void LateUpdate() override { Call(lateUpdate); }

  std::function<void()> fixedUpdate, update, lateUpdate;

 private:
  static void Call(const std::function<void()>& fn) {
    if (fn) fn();
  }
};

struct Sentinel {
  int* destroyed;
  explicit Sentinel(int* counter) : destroyed(counter) {}
  Sentinel(const Sentinel&) = delete;
  Sentinel& operator=(const Sentinel&) = delete;
  ~Sentinel() { ++*destroyed; }
};

// An engine with a clock and a host; one per test, or one per case of a table.
struct Rig {
  Rig() {
    PhaseMark() = "idle";
    eng::CreateGameObject("clock")->AddComponent<Clock>();
    host = eng::CreateGameObject("host")->AddComponent<Host>();
  }

  void Frames(int n, float delta = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) {
      engine.Tick(delta);
      PhaseMark() = "idle";
    }
  }
  eng::RoutineScheduler& Routines() { return engine.Routines(); }

  Trace trace;  // before the engine: routines dropped at shutdown may still write here
  eng::Engine engine;
  Host* host = nullptr;
};

class RoutineTest : public ::testing::Test, public Rig {};

}  // namespace rt
