// Multicast event with RAII subscriptions. Handlers may unsubscribe themselves
// or others, or subscribe new ones, while the event is being raised: removed
// handlers are skipped, added ones wait for the next raise.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Unsubscribes when destroyed or reset. Outliving the event is fine.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
      : _state(std::move(state)), _id(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _state = std::move(other._state);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto s = _state.lock()) s->Remove(_id);
    _state.reset();
    _id = 0;
  }
  bool Active() const { return _id != 0 && !_state.expired(); }

 private:
  std::weak_ptr<detail::EventStateBase> _state;
  std::uint64_t _id = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const std::uint64_t id = ++_state->nextId;
    _state->handlers.push_back({id, std::move(handler)});
    return Subscription(_state, id);
  }

  // First-subscribed first.
  void Raise(Args... args) { RaiseImpl(false, args...); }
  // Last-subscribed first.
  void RaiseReverse(Args... args) { RaiseImpl(true, args...); }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& h : _state->handlers) n += h.id != 0;
    return n;
  }
  bool HasListeners() const { return ListenerCount() > 0; }
  void Clear() {
    for (auto& h : _state->handlers) h.id = 0;
    _state->Compact();
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler fn;
  };
  struct State : detail::EventStateBase {
    std::deque<Entry> handlers;  // deque: growing mid-raise keeps references valid
    std::uint64_t nextId = 0;
    int raising = 0;
    void Remove(std::uint64_t id) override {
      for (auto& h : handlers)
        if (h.id == id) h.id = 0;
      Compact();
    }
    void Compact() {
      if (raising > 0) return;
      std::erase_if(handlers, [](const Entry& e) { return e.id == 0; });
    }
  };

  void RaiseImpl(bool reverse, Args&... args) {
    auto keep = _state;  // a handler may destroy the event's owner
    State& s = *keep;
    const std::size_t count = s.handlers.size();
    const std::uint64_t newest = s.nextId;
    ++s.raising;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = reverse ? count - 1 - i : i;
      if (at >= s.handlers.size()) continue;
      const std::uint64_t id = s.handlers[at].id;
      if (id == 0 || id > newest) continue;
      s.handlers[at].fn(args...);
    }
    --s.raising;
    s.Compact();
  }

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace eng
