// Runs the timed routines of every component, phase by phase of the frame.
// (Interface fixed by the engine core; see Routine.h for the awaitables.)
#pragma once

#include <cstddef>

#include "engine/routine/RoutineHandle.h"

namespace eng {

class Component;
class Routine;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  // Runs the routine at once up to its first wait; owned by `owner`.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // Frame phases, called by Engine::Tick.
  void OnPhysicsStep();  // after FixedUpdate of each step
  void OnFrame();        // after Update: next frame, seconds, real seconds, until
  void OnEndOfFrame();   // after LateUpdate and rendering

 private:
  struct Impl;
  Impl* _impl;
};

}  // namespace eng
