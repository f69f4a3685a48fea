// Handles to tweens and sequences. A handle is a small value naming one tween;
// once that tween ends, is killed or dies with its target, the handle reads as
// inactive and every call on it does nothing. Setters return the handle for
// chaining: Tween::Move(t, p, 1).SetEase(Ease::InCubic).OnComplete(fn).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Transform;

// Restart: each loop plays from the start again. Yoyo: every other loop plays
// backwards. Incremental: each loop carries on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How RotateBy turns: about the world axes, about the object's own axes, or by
// adding to its local Euler angles. All three may spin past 360 degrees.
enum class RotateMode { WorldAxisAdd, LocalAxisAdd, EulerAdd };

struct TweenId {
  std::uint32_t index = 0;
  std::uint64_t generation = 0;  // 0 never names a tween
  bool operator==(const TweenId&) const = default;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : _id(id) {}

  TweenId Id() const { return _id; }
  // Stops it now (OnKill runs); with `complete`, it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false) const;
  // Jumps to the end (of the current loop when endless), runs OnComplete, then dies.
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;
  // Alive: not yet ended, killed or dead with its target.
  bool IsActive() const;
  // Alive and not paused (a tween still in its delay counts as playing).
  bool IsPlaying() const;
  // Seconds played after the delay, over all loops so far.
  float Elapsed() const;
  // Seconds of one loop, delay not included.
  float Duration() const;

 protected:
  void DoSetEase(Ease ease) const;
  void DoSetDelay(float seconds) const;
  void DoSetLoops(int count, LoopType type) const;
  void DoSetRelative(bool relative) const;
  void DoSetUpdate(bool unscaled) const;
  void DoSetTarget(const Object* target) const;
  void DoSetTarget(const Transform& target) const;
  enum class Hook { Start, Update, Complete, Kill };
  void DoSetHook(Hook hook, std::function<void()> fn) const;

  TweenId _id;
};

// The chaining setters, returning the concrete handle type.
template <class Self>
class TweenChain : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self SetEase(Ease ease) const {
    DoSetEase(ease);
    return Me();
  }
  // Waits this long (in the tween's own time) before starting.
  Self SetDelay(float seconds) const {
    DoSetDelay(seconds);
    return Me();
  }
  // `count` runs in all; -1 loops for ever.
  Self SetLoops(int count, LoopType type = LoopType::Restart) const {
    DoSetLoops(count, type);
    return Me();
  }
  // The end value is an offset from the value at the start.
  Self SetRelative(bool relative = true) const {
    DoSetRelative(relative);
    return Me();
  }
  // true: runs in real time, unaffected by the time scale.
  Self SetUpdate(bool unscaled) const {
    DoSetUpdate(unscaled);
    return Me();
  }
  // What Kill(target) and friends match; the tween also dies with it. Null clears it.
  Self SetTarget(const Object* target) const {
    DoSetTarget(target);
    return Me();
  }
  Self SetTarget(const Transform& target) const {
    DoSetTarget(target);
    return Me();
  }
  // When it first starts, after its delay.
  Self OnStart(std::function<void()> fn) const {
    DoSetHook(Hook::Start, std::move(fn));
    return Me();
  }
  // After each step that moved it.
  Self OnUpdate(std::function<void()> fn) const {
    DoSetHook(Hook::Update, std::move(fn));
    return Me();
  }
  // When it reaches its end (not when killed, nor when its target dies).
  Self OnComplete(std::function<void()> fn) const {
    DoSetHook(Hook::Complete, std::move(fn));
    return Me();
  }
  // When it ends or is killed (not when its target dies).
  Self OnKill(std::function<void()> fn) const {
    DoSetHook(Hook::Kill, std::move(fn));
    return Me();
  }

 private:
  Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace eng
