// A timed routine: a C++20 coroutine a component starts and the scheduler
// resumes phase by phase of the frame. Lazy: nothing runs until it is started
// (StartRoutine) or awaited by another routine, which runs it as a nested
// child under the same owner and goes on the moment the child ends.
//   eng::Routine FadeIe(eng::Ref<Unit> unit) {
//     co_await eng::Wait(0.1f);
//     co_await PopIe(unit);  // nested
//   }
// A routine may only co_await the waits in Waits.h or another Routine.
// Write routines as member or free functions taking inputs by value or Ref,
// never as capturing lambdas: the captures die before the routine does.
#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include "engine/routine/Coroutine.h"

#include "engine/routine/RoutineHandle.h"

namespace eng {

class RoutineScheduler;

namespace detail {

// What a suspended routine waits for (the waits in Waits.h).
enum class WaitKind : std::uint8_t {
  AnyFrame,     // next OnFrame phase
  NextFrame,    // OnFrame of a later frame
  Seconds,      // scaled seconds
  Realtime,     // unscaled seconds
  Until,        // predicate true in OnFrame
  While,        // predicate false in OnFrame
  PhysicsStep,  // OnPhysicsStep of a later step
  EndOfFrame,   // next OnEndOfFrame phase
  For,          // another routine ended
};

// Explicit so a routine's own const char* argument never takes the name's place.
struct FunctionName {
  explicit FunctionName(const char* n) : text(n) {}
  const char* text;
};

// Bookkeeping every routine frame carries for the scheduler.
struct RoutineCore {
  RoutineScheduler* scheduler = nullptr;
  std::uint32_t slot = 0;                 // the started routine this frame runs under
  coro::coroutine_handle<> continuation;  // parent to go on with when this one ends
  const char* name = "";                  // function name, for error lines
};

// The scheduler's side of the awaitables (RoutineScheduler.cpp).
struct RoutineHooks {
  // Registers the wait; false when the routine goes on without suspending.
  // `check(ctx)` asks an Until/While predicate; `target` names a For's routine.
  static bool Suspend(RoutineCore& core, coro::coroutine_handle<> self, WaitKind kind, float seconds,
                      std::uint64_t target, bool (*check)(void*), void* ctx);
  // Starts `child` under the parent's routine; returns the frame to run next.
  static coro::coroutine_handle<> EnterChild(RoutineCore& parent, RoutineCore& child,
                                             coro::coroutine_handle<> parentFrame,
                                             coro::coroutine_handle<> childFrame);
  // What runs when a frame ends: its parent, or back to the scheduler.
  static coro::coroutine_handle<> Leave(RoutineCore& core) noexcept;
  // Logs the exception escaping a frame and drops its routine.
  static void Fault(RoutineCore& core) noexcept;
};

// Marks the types a routine may co_await.
struct Awaitable {};

}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  // Runs a child routine in the parent's place; owns the child's frame.
  class ChildAwaiter {
   public:
    explicit ChildAwaiter(Handle child) : _child(child) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : _child(std::exchange(o._child, {})) {}
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter() {
      if (_child) _child.destroy();
    }
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle parent) {
      return detail::RoutineHooks::EnterChild(parent.promise().core, _child.promise().core, parent, _child);
    }
    void await_resume() const noexcept {}

   private:
    Handle _child;
  };

  struct promise_type {
    detail::RoutineCore core;

    promise_type(detail::FunctionName name = detail::FunctionName(__builtin_FUNCTION())) {
      core.name = name.text;
    }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle self) noexcept {
          return detail::RoutineHooks::Leave(self.promise().core);
        }
        void await_resume() const noexcept {}
      };
      return Final{};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { detail::RoutineHooks::Fault(core); }

    template <class A>
    requires std::derived_from<std::remove_cvref_t<A>, detail::Awaitable> A && await_transform(A&& awaitable)
    noexcept { return std::forward<A>(awaitable); }
    ChildAwaiter await_transform(Routine&& child) {
      assert(child._h && "co_await of an empty Routine: it was moved from or default-made");
      return ChildAwaiter(std::exchange(child._h, {}));
    }
    ChildAwaiter await_transform(Routine& child) = delete;  // co_await std::move(routine)
    template <class A>
    coro::suspend_never await_transform(A&&) {
      static_assert(!sizeof(A*), "a Routine may only co_await eng waits (Waits.h) or another Routine");
      return {};
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_h) _h.destroy();
  }

  // False once started, awaited or moved from.
  explicit operator bool() const { return static_cast<bool>(_h); }
  // Name of the function that made it.
  const char* Name() const { return _h ? _h.promise().core.name : ""; }
  // Hands the frame over (the scheduler takes it when starting).
  Handle Release() { return std::exchange(_h, {}); }

 private:
  Handle _h;
};

// Waits `delaySeconds` of scaled time, then calls `fn` (Component::Invoke).
Routine DelayedCall(std::function<void()> fn, float delaySeconds);

}  // namespace eng

// The waits come with the routine type.
#include "engine/routine/Waits.h"
