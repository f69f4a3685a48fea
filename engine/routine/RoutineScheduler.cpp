#include "engine/routine/RoutineScheduler.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kNotEnded = std::numeric_limits<std::uint64_t>::max();
// Frame times are float deltas summed in double; a mark may fall a hair short.
constexpr double kTimeEpsilon = 1e-6;

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  std::free(readable);
  if (out.rfind("eng::", 0) == 0) out.erase(0, 5);
  return out;
}

std::string OwnerText(ObjectId owner) {
  auto* c = dynamic_cast<Component*>(Object::Find(owner));
  if (!c) return "a destroyed component";
  return TypeName(typeid(*c)) + " of '" + c->GetGameObject().Name() + "'";
}

// The exception being handled, as text; call only inside a catch or unhandled_exception.
std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string("\"") + e.what() + "\"";
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

struct RoutineScheduler::Impl {
  struct Task {
    std::coroutine_handle<> root;  // null while the slot is free
    std::coroutine_handle<> leaf;  // innermost frame, resumed next
    ObjectId owner;
    const char* name = "";
    std::uint64_t waitSeq = 0;  // the one wait entry allowed to resume it
    std::uint32_t generation = 1;
    std::uint32_t prevOwned = kNone;
    std::uint32_t nextOwned = kNone;
    bool linked = false;   // in its owner's list
    bool running = false;  // its code is on the stack: never destroy it now
    bool stopped = false;  // ended, stopped or faulted; dropped once back here
    bool awaited = false;  // some WaitFor waits on it
  };
  // 32 bytes: the OnFrame sweep reads one per waiting routine.
  struct Entry {
    std::uint64_t seq;
    std::uint32_t slot;
    detail::WaitKind kind;
    union {
      std::int64_t count;  // frame or step the wait was asked in
      double at;           // clock mark for Seconds and Realtime
      void* ctx;           // predicate of Until and While
    };
    bool (*check)(void*);
  };
  struct ForEntry {
    std::uint64_t seq;
    std::uint32_t slot;
    std::uint64_t target;
    std::uint64_t endedIn;  // phase serial the target ended in
  };
  enum class Verdict { Keep, Resume, Gone };

  RoutineScheduler* self = nullptr;
  std::vector<Task> tasks;
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> ownerHead;  // first task slot, by ObjectId::index
  std::vector<Entry> physics, frame, end;
  std::vector<Entry> visiting;  // the list a phase runs through
  std::vector<ForEntry> waitFor;
  std::vector<std::uint64_t> stopStack;  // StopAll nests: each call uses its own top
  std::uint64_t seq = 0;
  std::uint64_t phaseSerial = 0;
  std::size_t live = 0;
  // Clocks, read once per phase.
  std::int64_t frameCount = 0;
  std::int64_t stepCount = 0;
  double time = 0;
  double realTime = 0;

  static std::uint64_t IdOf(std::uint32_t slot, std::uint32_t generation) {
    return (std::uint64_t{generation} << 32) | (std::uint64_t{slot} + 1);
  }
  std::uint64_t IdOf(std::uint32_t slot) const { return IdOf(slot, tasks[slot].generation); }

  Task* Find(RoutineHandle h) {
    const std::uint64_t low = h.id & 0xffffffffu;
    if (low == 0 || low > tasks.size()) return nullptr;
    Task& t = tasks[low - 1];
    return t.root && t.generation == (h.id >> 32) ? &t : nullptr;
  }

  std::uint32_t Allocate() {
    if (!freeSlots.empty()) {
      const std::uint32_t slot = freeSlots.back();
      freeSlots.pop_back();
      return slot;
    }
    tasks.emplace_back();
    return static_cast<std::uint32_t>(tasks.size() - 1);
  }

  void Link(std::uint32_t slot) {
    Task& t = tasks[slot];
    const std::uint32_t index = t.owner.index;
    if (index >= ownerHead.size()) ownerHead.resize(index + 1, kNone);
    t.prevOwned = kNone;
    t.nextOwned = ownerHead[index];
    if (t.nextOwned != kNone) tasks[t.nextOwned].prevOwned = slot;
    ownerHead[index] = slot;
    t.linked = true;
  }

  void Unlink(std::uint32_t slot) {
    Task& t = tasks[slot];
    if (!t.linked) return;
    if (t.prevOwned != kNone)
      tasks[t.prevOwned].nextOwned = t.nextOwned;
    else
      ownerHead[t.owner.index] = t.nextOwned;
    if (t.nextOwned != kNone) tasks[t.nextOwned].prevOwned = t.prevOwned;
    t.linked = false;
  }

  // Marks the routine over; its frame goes now or, if its code runs, once it is back.
  void MarkStopped(std::uint32_t slot) {
    Task& t = tasks[slot];
    if (t.stopped) return;
    t.stopped = true;
    --live;
    Unlink(slot);
  }

  void Drop(std::uint32_t slot) {
    MarkStopped(slot);
    Task& t = tasks[slot];
    assert(!t.running && "a routine frame must not be destroyed while its code runs");
    const std::coroutine_handle<> root = t.root;
    const std::uint64_t id = IdOf(slot);
    const bool awaited = t.awaited;
    t.root = t.leaf = {};
    t.owner = {};
    t.waitSeq = 0;
    t.stopped = t.awaited = false;
    if (++t.generation == 0) t.generation = 1;
    freeSlots.push_back(slot);
    if (awaited)
      for (ForEntry& f : waitFor)
        if (f.target == id && f.endedIn == kNotEnded) f.endedIn = phaseSerial;
    root.destroy();  // last: locals' destructors may start or stop routines
  }

  void Resume(std::uint32_t slot) {
    std::coroutine_handle<> leaf;
    {
      Task& t = tasks[slot];
      assert(Object::Find(t.owner) && "a component died without RoutineScheduler::StopAll");
      t.running = true;
      leaf = t.leaf;
    }
    leaf.resume();
    Task& t = tasks[slot];  // the vector may have grown meanwhile
    t.running = false;
    if (t.stopped || t.root.done()) Drop(slot);
  }

  void Stop(RoutineHandle h) {
    Task* t = Find(h);
    if (!t || t->stopped) return;
    const auto slot = static_cast<std::uint32_t>((h.id & 0xffffffffu) - 1);
    MarkStopped(slot);
    if (!tasks[slot].running) Drop(slot);
  }

  Verdict AskPredicate(const Entry& e) {
    tasks[e.slot].running = true;  // the predicate lives in the frame
    bool holds = false;
    try {
      holds = e.check(e.ctx);
    } catch (...) {
      Log::Error("Routine '" + std::string(tasks[e.slot].name) + "' on " + OwnerText(tasks[e.slot].owner) +
                 ": its wait condition threw " + CurrentExceptionText() + "; the routine is dropped");
      MarkStopped(e.slot);
    }
    tasks[e.slot].running = false;
    if (tasks[e.slot].stopped) {
      Drop(e.slot);
      return Verdict::Gone;
    }
    return holds == (e.kind == detail::WaitKind::Until) ? Verdict::Resume : Verdict::Keep;
  }

  Verdict FrameReady(const Entry& e) {
    switch (e.kind) {
      case detail::WaitKind::NextFrame:
        return frameCount > e.count ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Seconds:
        return time >= e.at - kTimeEpsilon ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Realtime:
        return realTime >= e.at - kTimeEpsilon ? Verdict::Resume : Verdict::Keep;
      case detail::WaitKind::Until:
      case detail::WaitKind::While:
        return AskPredicate(e);
      default:
        return Verdict::Resume;
    }
  }

  // Resumes the ready waiters of one phase list and of WaitFor, oldest wait
  // first. Only waits present when the phase began are looked at: the list is
  // swapped out, so waits asked for meanwhile land in a fresh one.
  template <class Ready>
  void RunPhase(std::vector<Entry>& list, Ready ready) {
    assert(visiting.empty() && "routine phases do not nest");
    ++phaseSerial;
    visiting.swap(list);
    const std::size_t n = visiting.size();
    const std::size_t m = waitFor.size();
    std::size_t i = 0, j = 0, keptI = 0, keptJ = 0;
    while (i < n || j < m) {
      if (j == m || (i < n && visiting[i].seq < waitFor[j].seq)) {
        const Entry e = visiting[i++];
        if (tasks[e.slot].waitSeq != e.seq) continue;  // dropped since
        const Verdict v = ready(e);
        if (v == Verdict::Keep) visiting[keptI++] = e;
        if (v == Verdict::Resume) Resume(e.slot);
      } else {
        const ForEntry f = waitFor[j++];
        if (tasks[f.slot].waitSeq != f.seq) continue;
        if (f.endedIn >= phaseSerial)
          waitFor[keptJ++] = f;
        else
          Resume(f.slot);
      }
    }
    // Kept waits began before any asked for during the phase.
    if (keptI > 0) {
      visiting.resize(keptI);
      visiting.insert(visiting.end(), list.begin(), list.end());
      list.swap(visiting);
    }
    visiting.clear();
    for (std::size_t k = m; k < waitFor.size(); ++k) waitFor[keptJ++] = waitFor[k];
    waitFor.resize(keptJ);
  }
};

RoutineScheduler::RoutineScheduler() : _impl(std::make_unique<Impl>()) { _impl->self = this; }

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().Routines(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  const Routine::Handle h = routine.Release();
  assert(h && "StartRoutine needs a fresh Routine: this one was moved from, default-made or started");
  if (!h) return {};
  if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
    Log::Warning("Routine '" + std::string(h.promise().core.name) + "' not started: " +
                 OwnerText(owner.Id()) + (owner.IsDestroyed() ? " is destroyed" : " is inactive"));
    h.destroy();
    return {};
  }
  Impl& s = *_impl;
  const std::uint32_t slot = s.Allocate();
  Impl::Task& t = s.tasks[slot];
  t.root = t.leaf = h;
  t.owner = owner.Id();
  t.name = h.promise().core.name;
  s.Link(slot);
  ++s.live;
  h.promise().core.scheduler = this;
  h.promise().core.slot = slot;
  const RoutineHandle handle{s.IdOf(slot)};
  s.Resume(slot);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) { _impl->Stop(handle); }

void RoutineScheduler::StopAll(const Component& owner) {
  Impl& s = *_impl;
  const ObjectId id = owner.Id();
  if (id.index >= s.ownerHead.size() || s.ownerHead[id.index] == kNone) return;
  const std::size_t base = s.stopStack.size();
  for (std::uint32_t slot = s.ownerHead[id.index]; slot != kNone; slot = s.tasks[slot].nextOwned)
    if (s.tasks[slot].owner == id) s.stopStack.push_back(s.IdOf(slot));
  // Oldest first (the list holds newest first); each Stop may nest a StopAll above our top.
  for (std::size_t k = s.stopStack.size(); k-- > base;) s.Stop(RoutineHandle{s.stopStack[k]});
  s.stopStack.resize(base);
}

void RoutineScheduler::StopEverything() {
  Impl& s = *_impl;
  // Dropped frames' destructors may start more; a few passes settle it.
  for (int pass = 0; pass < 4 && s.live > 0; ++pass)
    for (std::uint32_t slot = 0; slot < s.tasks.size(); ++slot)
      if (s.tasks[slot].root && !s.tasks[slot].running) s.Stop(RoutineHandle{s.IdOf(slot)});
  if (s.live > 0) Log::Error("RoutineScheduler: routines kept starting while shutting down; some are left");
  if (s.live == 0) {
    s.physics.clear();
    s.frame.clear();
    s.end.clear();
    s.waitFor.clear();
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Impl::Task* t = _impl->Find(handle);
  return t && !t->stopped;
}

std::size_t RoutineScheduler::Count() const { return _impl->live; }

void RoutineScheduler::OnPhysicsStep() {
  Impl& s = *_impl;
  s.stepCount = Time::FixedStepCount();
  s.RunPhase(s.physics, [&s](const Impl::Entry& e) {
    return s.stepCount > e.count ? Impl::Verdict::Resume : Impl::Verdict::Keep;
  });
}

void RoutineScheduler::OnFrame() {
  Impl& s = *_impl;
  const TimeState& clock = Time::State();
  s.frameCount = clock.frameCount;
  s.time = clock.time;
  s.realTime = clock.unscaledTime;
  s.RunPhase(s.frame, [&s](const Impl::Entry& e) { return s.FrameReady(e); });
}

void RoutineScheduler::OnEndOfFrame() {
  Impl& s = *_impl;
  s.RunPhase(s.end, [](const Impl::Entry&) { return Impl::Verdict::Resume; });
}

// ---- The awaitables' side ----

bool detail::RoutineHooks::Suspend(RoutineCore& core, std::coroutine_handle<> self, WaitKind kind,
                                   float seconds, std::uint64_t target, bool (*check)(void*), void* ctx) {
  using Impl = RoutineScheduler::Impl;
  Impl& s = *core.scheduler->_impl;
  Impl::Task& t = s.tasks[core.slot];
  if (t.stopped) return true;  // stays suspended; dropped once back in the scheduler
  if (kind == WaitKind::For) {
    assert(target != s.IdOf(core.slot) && "WaitFor on the routine's own handle never ends");
    Impl::Task* other = s.Find(RoutineHandle{target});
    if (!other || other->stopped) return false;
    other->awaited = true;
    t.leaf = self;
    t.waitSeq = ++s.seq;
    s.waitFor.push_back({t.waitSeq, core.slot, target, kNotEnded});
    return true;
  }
  if ((kind == WaitKind::Seconds || kind == WaitKind::Realtime) && !(seconds > 0)) kind = WaitKind::AnyFrame;
  std::vector<Impl::Entry>& list = kind == WaitKind::PhysicsStep  ? s.physics
                                   : kind == WaitKind::EndOfFrame ? s.end
                                                                  : s.frame;
  t.leaf = self;
  t.waitSeq = ++s.seq;
  // Filled in place: a copy built on the stack costs a store-forwarding stall per wait.
  Impl::Entry& e = list.emplace_back();
  e.seq = t.waitSeq;
  e.slot = core.slot;
  e.kind = kind;
  e.check = check;
  switch (kind) {
    case WaitKind::Seconds:
      e.at = Time::Seconds() + static_cast<double>(seconds);
      break;
    case WaitKind::Realtime:
      e.at = Time::UnscaledSeconds() + static_cast<double>(seconds);
      break;
    case WaitKind::NextFrame:
      e.count = Time::FrameCount();
      break;
    case WaitKind::PhysicsStep:
      e.count = Time::FixedStepCount();
      break;
    case WaitKind::Until:
    case WaitKind::While:
      e.ctx = ctx;
      break;
    default:
      break;
  }
  return true;
}

std::coroutine_handle<> detail::RoutineHooks::EnterChild(RoutineCore& parent, RoutineCore& child,
                                                         std::coroutine_handle<> parentFrame,
                                                         std::coroutine_handle<> childFrame) {
  child.scheduler = parent.scheduler;
  child.slot = parent.slot;
  child.continuation = parentFrame;
  if (parent.scheduler->_impl->tasks[parent.slot].stopped) return std::noop_coroutine();
  return childFrame;
}

std::coroutine_handle<> detail::RoutineHooks::Leave(RoutineCore& core) noexcept {
  if (!core.continuation || core.scheduler->_impl->tasks[core.slot].stopped) return std::noop_coroutine();
  return core.continuation;
}

void detail::RoutineHooks::Fault(RoutineCore& core) noexcept {
  RoutineScheduler::Impl& s = *core.scheduler->_impl;
  const RoutineScheduler::Impl::Task& t = s.tasks[core.slot];
  std::string name = "'" + std::string(core.name) + "'";
  if (std::string_view(core.name) != t.name) name += " (in '" + std::string(t.name) + "')";
  Log::Error("Routine " + name + " on " + OwnerText(t.owner) + " threw " + CurrentExceptionText() +
             "; the routine is dropped");
  s.MarkStopped(core.slot);
}

Routine DelayedCall(std::function<void()> fn, float delaySeconds) {
  co_await Wait(delaySeconds);
  if (fn) fn();
}

}  // namespace eng
