// Tweens: values animated over time by the engine's TweenManager.
//
// Timing. The manager advances every tween once per frame, after Update and the
// frame routines and before LateUpdate. A tween made before that phase (in
// Update, FixedUpdate, a routine, or test code before Tick) moves by that
// frame's delta in that same phase. One made during the phase (say in an
// OnComplete) or later in the frame first moves in the next frame's phase.
// Values come from the elapsed time, not summed steps: at elapsed = duration
// the end value is set exactly, and OnComplete runs in that same step. Start
// values are read when the tween starts (its first step past the delay).
//
// Time. Scaled time by default (time scale 0 freezes tweens); SetUpdate(true)
// for real time. Eases default to OutQuad (Linear for punches and shakes).
//
// Targets. A transform tween targets the transform's GameObject; To() may take
// any Object. When the target is destroyed the tween dies silently (no
// OnComplete, no OnKill) at its next step; a deactivated target keeps
// tweening. Callbacks may create, kill or complete any tween, the running one
// included. SetRelative makes moves, scales and values add to the start, and
// rotations turn from it (start * Euler(offset)).
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class GameObject;

class Tween : public TweenChain<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenChain(id) {}
  // Any handle (a Sequence too) as a plain Tween.
  Tween(const TweenHandle& other) : TweenChain(other.Id()) {}
  using TweenHandle::Kill;
  using TweenHandle::Pause;
  using TweenHandle::Play;

  // Position: world, local, or one axis (the other axes stay free for others to move).
  static Tween Move(Transform& t, const Vec3& to, float duration);
  static Tween LocalMove(Transform& t, const Vec3& to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  static Tween MoveZ(Transform& t, float to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  static Tween LocalMoveZ(Transform& t, float to, float duration);
  // Local scale.
  static Tween Scale(Transform& t, const Vec3& to, float duration);
  static Tween Scale(Transform& t, float to, float duration);
  // To Euler degrees, the shortest way: world rotation, or local.
  static Tween Rotate(Transform& t, const Vec3& eulerDegrees, float duration);
  static Tween LocalRotate(Transform& t, const Vec3& eulerDegrees, float duration);
  // Turns by Euler degrees, spinning past 360 when asked: (0, 720, 0) is two turns.
  static Tween RotateBy(Transform& t, const Vec3& degrees, float duration,
                        RotateMode mode = RotateMode::WorldAxisAdd);

  // Punches (local values) spring towards `punch` and back, about `vibrato`
  // swings per second, swinging back past the start by `elasticity` (0..1).
  // They end exactly where they started.
  static Tween PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.f);
  static Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);
  // `punch` in Euler degrees about the local axes.
  static Tween PunchRotation(Transform& t, const Vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.f);

  // Shakes (local values) jump between random offsets up to `strength`, about
  // `vibrato` per second; each turns up to `randomness` degrees (0..180) from
  // straight back; with `fadeOut` they shrink. They end exactly where they started.
  static Tween ShakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeScale(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                          float randomness = 90.f, bool fadeOut = true);
  // `strength` in Euler degrees.
  static Tween ShakeRotation(Transform& t, float duration, float strength = 90.f, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);
  static Tween ShakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                             float randomness = 90.f, bool fadeOut = true);

  // Any float or colour through a getter (read at the start) and a setter.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vec4()> getter, std::function<void(const Vec4&)> setter, const Vec4& to,
                  float duration, const Object* target = nullptr);

  // By target; each returns how many tweens it touched. Tweens nested in a
  // sequence are killed (made idle) too, but pause and play with their sequence.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int Pause(const Object* target);
  static int Pause(const Transform& target);
  static int Play(const Object* target);
  static int Play(const Transform& target);
  static bool IsTweening(const Object* target, bool playingOnly = false);
  static bool IsTweening(const Transform& target, bool playingOnly = false);
  static int KillAll(bool complete = false);
};

}  // namespace eng
