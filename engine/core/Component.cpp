/*
 * Forwards a component's requests to its object, its world and the current routine scheduler.
 * Whatever goes through _gameObject needs it set first, since it starts out null.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // The flag is not written here; the world is handed the change.
  _gameObject->GetWorld().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::Current().StopAll(*this); }

RoutineHandle Component::Invoke(std::function<void()> fn, float delaySeconds) {
  // A delayed call is an ordinary routine, so StopAllRoutines() covers it too.
  return StartRoutine(DelayedCall(std::move(fn), delaySeconds));
}

}  // namespace eng
