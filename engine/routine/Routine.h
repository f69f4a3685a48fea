// (placeholder until the routine module lands)
#pragma once
#include <coroutine>
#include <functional>
namespace eng {
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
  ~Routine() { if (_h) _h.destroy(); }
 private:
  std::coroutine_handle<promise_type> _h;
};
Routine DelayedCall(std::function<void()> fn, float delaySeconds);
}  // namespace eng
