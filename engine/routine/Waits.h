// What a Routine can co_await. Each wait resumes in one phase of the frame
// (see RoutineScheduler.h); within a phase routines resume in the order they
// began waiting, and a wait asked for during its own phase waits for the next.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/routine/Routine.h"

namespace eng {

namespace detail {

// The one awaiter type behind every wait but the predicate ones.
class WaitAwaiter : public Awaitable {
 public:
  explicit WaitAwaiter(WaitKind kind, float seconds = 0, RoutineHandle target = {})
      : _target(target.id), _seconds(seconds), _kind(kind) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle self) {
    return RoutineHooks::Suspend(self.promise().core, self, _kind, _seconds, _target, nullptr, nullptr);
  }
  void await_resume() const noexcept {}

 private:
  std::uint64_t _target;
  float _seconds;
  WaitKind _kind;
};

// Keeps the predicate in the waiting frame, so checking it allocates nothing.
template <class Pred>
class PredicateAwaiter : public Awaitable {
 public:
  PredicateAwaiter(Pred pred, WaitKind kind) : _pred(std::move(pred)), _kind(kind) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle self) {
    bool (*check)(void*) = [](void* ctx) -> bool { return static_cast<bool>((*static_cast<Pred*>(ctx))()); };
    return RoutineHooks::Suspend(self.promise().core, self, _kind, 0, 0, check, &_pred);
  }
  void await_resume() const noexcept {}

 private:
  Pred _pred;
  WaitKind _kind;
};

}  // namespace detail

// Scaled game seconds from Time::Seconds() now (the step clock inside a
// physics step); resumes in the first OnFrame at or past the mark. Zero or
// less: the next OnFrame phase.
inline detail::WaitAwaiter Wait(float seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Seconds, seconds);
}
// Real seconds, untouched by the time scale.
inline detail::WaitAwaiter WaitRealtime(float seconds) {
  return detail::WaitAwaiter(detail::WaitKind::Realtime, seconds);
}
// OnFrame of a later frame than this one.
inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter(detail::WaitKind::NextFrame); }
// OnPhysicsStep of the next physics step (frames without a step pass it by).
inline detail::WaitAwaiter NextPhysicsStep() { return detail::WaitAwaiter(detail::WaitKind::PhysicsStep); }
// This frame's OnEndOfFrame (after LateUpdate and rendering), or the next one's.
inline detail::WaitAwaiter EndOfFrame() { return detail::WaitAwaiter(detail::WaitKind::EndOfFrame); }
// Until `handle` ends or is stopped; goes straight on when it is not running.
inline detail::WaitAwaiter WaitFor(RoutineHandle handle) {
  return detail::WaitAwaiter(detail::WaitKind::For, 0, handle);
}

// Checked in every OnFrame phase from now on; resumes once it holds.
template <class Pred>
requires std::is_invocable_r_v<bool, Pred&> detail::PredicateAwaiter<std::decay_t<Pred>> WaitUntil(
    Pred&& pred) {
  return {std::forward<Pred>(pred), detail::WaitKind::Until};
}
// Checked in every OnFrame phase from now on; resumes once it fails.
template <class Pred>
requires std::is_invocable_r_v<bool, Pred&> detail::PredicateAwaiter<std::decay_t<Pred>> WaitWhile(
    Pred&& pred) {
  return {std::forward<Pred>(pred), detail::WaitKind::While};
}

}  // namespace eng
