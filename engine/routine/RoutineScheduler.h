// Runs the timed routines of every component, phase by phase of the frame:
//   OnPhysicsStep  after FixedUpdate of each step: NextPhysicsStep
//   OnFrame        after Update: NextFrame, Wait, WaitRealtime, WaitUntil/While
//   OnEndOfFrame   after LateUpdate and rendering: EndOfFrame
// WaitFor waiters resume in whichever phase runs first after their target ends.
// A routine belongs to the component that started it and is dropped (frames
// destroyed, never resumed) when that component is destroyed, its object
// deactivated, or on Stop/StopAll. A routine stopping itself or destroying its
// owner is fine: its frame goes once it suspends or ends.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/routine/RoutineHandle.h"

namespace eng {

class Component;
class Routine;

namespace detail {
struct RoutineHooks;
}

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  // Runs the routine at once up to its first wait; owned by `owner`. Refused
  // (logged, empty handle) when the owner is destroyed or its object inactive.
  RoutineHandle Start(Component& owner, Routine routine);
  // Drops the routine; harmless for one that has ended.
  void Stop(RoutineHandle handle);
  // Drops every routine `owner` started.
  void StopAll(const Component& owner);
  // Drops every routine (engine shutdown).
  void StopEverything();
  // Started and neither ended nor stopped.
  bool IsRunning(RoutineHandle handle) const;
  // Routines running.
  std::size_t Count() const;

  // Frame phases, called by Engine::Tick.
  void OnPhysicsStep();  // after FixedUpdate of each step
  void OnFrame();        // after Update
  void OnEndOfFrame();   // after LateUpdate and rendering

 private:
  friend struct detail::RoutineHooks;
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng
