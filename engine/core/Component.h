// The unit of behaviour. The engine calls the hooks in this order across a
// component's life: Awake (when created), OnEnable, Start (before its first
// Update), FixedUpdate (each physics step), Update, LateUpdate, OnDisable,
// OnDestroy. Components live on a GameObject, which owns them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/FramePhases.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
class Routine;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;

  // Enabled flag of this component alone (a disabled component gets no updates).
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }
  // Awake has run (trigger events reach only awake components).
  bool Awoken() const { return _awoken; }

  template <class T>
  T* GetComponent() const;

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // Whether its type overrides either trigger hook.
  bool HearsTriggers() const { return _phases & kTriggerHooksBit; }
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

  // Timed routines owned by this component: dropped, never resumed, once the
  // component is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Calls `fn` after `delaySeconds` of scaled time, unless cancelled first.
  RoutineHandle Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvoke(RoutineHandle handle) { StopRoutine(handle); }

 private:
  friend class GameObject;
  friend class Engine;
  friend class World;

  GameObject* _gameObject = nullptr;
  int _slot = -1;                                            // index in the world's list of every component
  std::uint64_t _order = 0;                                  // creation order in its world
  std::uint8_t _phases = kAllFramePhases | kTriggerHooksBit;  // the frame hooks its type overrides
  std::array<int, kFramePhaseCount> _phaseSlot{-1, -1, -1};  // index in each phase's list
  bool _startParked = false;  // waits for its object's activation, off the start list
  bool _enabled = true;
  bool _awoken = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable is due
  bool _started = false;
  bool _destroyed = false;
  bool _destroyQueued = false;
};

}  // namespace eng

#include "engine/core/GameObject.h"

template <class T>
T* eng::Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
