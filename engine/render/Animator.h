// Small procedural motions for toy units: each named state bobs, leans, sways
// or swings a target transform (a unit's model child, or the object itself)
// around the pose it had when the animator first ran. States change with a
// short cross-fade; one-shot states (Duration > 0) go on to their Next.
// Built in: Idle (gentle bob), Walk, Run (faster bob and a lean), Throw (a
// wind-up and swing, then back to Idle).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

struct AnimatorState {
  std::string Name;
  float BobHeight = 0.f;     // rise at the top of a bob, world units
  float BobRate = 0.f;       // bobs (steps) per second
  float LeanDegrees = 0.f;   // forward tilt held through the state
  float SwayDegrees = 0.f;   // side rock, one way per step
  float SwingDegrees = 0.f;  // one-shot: wind back, swing forward this far, settle
  float Duration = 0.f;      // 0 loops; above 0 plays once, then Next
  std::string Next = "Idle";
};

class Animator final : public Component {
 public:
  Animator();

  Ref<GameObject> Target;   // null moves this object
  float Speed = 1.f;        // multiplies every state's pace
  float BlendTime = 0.12f;  // seconds of cross-fade between states

  // Adds a state, or replaces the one of the same name.
  void AddState(AnimatorState state);
  bool HasState(std::string_view name) const;
  // Switches to a state; a looping state already playing keeps its phase, a one-shot restarts.
  // An unknown name is refused (logged) and returns false.
  bool Play(std::string_view name);
  const std::string& CurrentState() const { return _states[_current].Name; }
  // Seconds spent in the current state, at the animator's speed.
  float StateTime() const { return _time; }

  // Raised with the state's name when a one-shot state ends.
  Event<const std::string&> StateFinished;

  void Update() override;
  void OnDisable() override;

 private:
  struct Pose {
    Vec3 offset{0.f};
    Vec3 euler{0.f};  // degrees
  };
  Pose Evaluate(const AnimatorState& s, float t) const;
  Transform* TargetTransform() const;
  void Apply(const Pose& pose);
  int IndexOf(std::string_view name) const;
  void Enter(int index);

  std::vector<AnimatorState> _states;
  int _current = 0;
  float _time = 0.f;
  Pose _from;  // pose at the last switch, faded out over BlendTime
  Pose _last;  // pose applied last frame
  float _blend = 1.f;
  bool _hasRest = false;
  Transform* _restOf = nullptr;
  Vec3 _restPosition{0.f};
  Quat _restRotation{1.f, 0.f, 0.f, 0.f};
};

}  // namespace eng
