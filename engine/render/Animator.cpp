/*
 * Moves a target transform by computing a small offset and rotation from the time spent in the
 * current state and laying them over the target's captured rest pose. Update advances the clock,
 * leaves a one-shot state that has run out, evaluates the pose, mixes it with the one held at the
 * last switch, and hands it to Apply. Apply remembers what it applied, and Enter starts the next
 * fade from that. The state list starts with four entries and only grows or has entries replaced,
 * so the current index stays valid.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

float Smooth(float t) {
  t = Clamp01(t);
  return t * t * (3.f - 2.f * t);
}

// Throw curve over 0..1: wind back to -0.4, whip forward to 1, settle to 0.
float SwingCurve(float u) {
  // Each piece starts at the value where the one before ended, so the swing has no jump. For Throw
  // (35 degrees over 0.5 s) that is -14 degrees at 0.15 s, 35 at 0.25 s and 0 at 0.5 s.
  if (u < 0.3f) return -0.4f * Smooth(u / 0.3f);
  if (u < 0.5f) return Lerp(-0.4f, 1.f, Smooth((u - 0.3f) / 0.2f));
  return 1.f - Smooth((u - 0.5f) / 0.5f);
}

}  // namespace

Animator::Animator() {
  _states = {
      {.Name = "Idle", .BobHeight = 0.03f, .BobRate = 0.8f},
      {.Name = "Walk", .BobHeight = 0.06f, .BobRate = 3.f, .LeanDegrees = 4.f, .SwayDegrees = 4.f},
      {.Name = "Run", .BobHeight = 0.1f, .BobRate = 5.f, .LeanDegrees = 12.f, .SwayDegrees = 6.f},
      {.Name = "Throw", .SwingDegrees = 35.f, .Duration = 0.5f, .Next = "Idle"},
  };
}

void Animator::AddState(AnimatorState state) {
  if (state.Name.empty()) {
    Log::Error("Animator::AddState: a state needs a name; the state was not added");
    return;
  }
  if (const int i = IndexOf(state.Name); i >= 0)
    _states[static_cast<std::size_t>(i)] = std::move(state);
  else
    _states.push_back(std::move(state));
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) >= 0; }

int Animator::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].Name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Warning("Animator::Play: no state '" + std::string(name) + "' on '" + GetGameObject().Name() +
                 "'; staying in " + CurrentState());
    return false;
  }
  if (index == _current && _states[static_cast<std::size_t>(index)].Duration <= 0.f) return true;
  Enter(index);
  return true;
}

void Animator::Enter(int index) {
  _current = index;
  _time = 0.f;
  // The last applied pose may itself be half faded, so a switch in the middle of a fade carries on
  // from what is on screen.
  _from = _last;
  _blend = BlendTime > 0.f ? 0.f : 1.f;
}

Transform* Animator::TargetTransform() const {
  if (GameObject* target = Target.Get()) return &target->GetTransform();
  return Target.Id().generation != 0 ? nullptr : &GetTransform();  // a dead target moves nothing
}

Animator::Pose Animator::Evaluate(const AnimatorState& s, float t) const {
  Pose p;
  const float phase = 2.f * kPi * s.BobRate * t;
  // The bob runs from 0 to BobHeight and never dips below rest. Sway uses half the phase, so one
  // bob rocks to one side and the next to the other.
  p.offset.y = s.BobHeight * (0.5f - 0.5f * std::cos(phase));
  p.euler.x = s.LeanDegrees;
  p.euler.z = s.SwayDegrees * std::sin(phase * 0.5f);
  if (s.Duration > 0.f && s.SwingDegrees != 0.f) p.euler.x += s.SwingDegrees * SwingCurve(t / s.Duration);
  return p;
}

void Animator::Apply(const Pose& pose) {
  Transform* t = TargetTransform();
  if (!t) return;
  // Rest is captured once per target, before the first pose touches it; later poses build on it,
  // not on the moved transform, so offsets never add up.
  if (!_hasRest || _restOf != t) {
    _hasRest = true;
    _restOf = t;
    _restPosition = t->LocalPosition();
    _restRotation = t->LocalRotation();
  }
  t->SetLocalPosition(_restPosition + _restRotation * pose.offset);
  t->SetLocalRotation(_restRotation * Euler(pose.euler));
  _last = pose;
}

void Animator::Update() {
  const float dt = Time::DeltaTime() * Speed;
  _time += dt;
  const AnimatorState& s = _states[static_cast<std::size_t>(_current)];
  if (s.Duration > 0.f && _time >= s.Duration) {
    // Copied because a listener may add states and move the vector's storage.
    const std::string finished = s.Name;
    const int next = IndexOf(s.Next);
    if (next < 0 && !s.Next.empty())
      Log::Warning("Animator: state '" + finished + "' goes on to unknown '" + s.Next + "'; going to Idle");
    Enter(next >= 0 ? next : std::max(0, IndexOf("Idle")));
    StateFinished.Raise(finished);
  }
  // Looked up afresh, since Enter or a StateFinished listener may have changed the state.
  Pose pose = Evaluate(_states[static_cast<std::size_t>(_current)], _time);
  if (_blend < 1.f) {
    _blend = std::min(1.f, _blend + (BlendTime > 0.f ? dt / BlendTime : 1.f));
    const float w = Smooth(_blend);
    pose.offset = glm::mix(_from.offset, pose.offset, w);
    pose.euler = glm::mix(_from.euler, pose.euler, w);
  }
  Apply(pose);
}

void Animator::OnDisable() {
  // Back to the rest pose, so a disabled unit stands still and straight.
  if (_hasRest && TargetTransform() == _restOf) Apply(Pose{});
  // The next fade then starts from rest.
  _last = Pose{};
}

}  // namespace eng
