// The awaitables' side of the scheduler: registering waits, nesting,
// ending and faulting frames.
#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSchedulerImpl.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// The demangler returns a malloc'd buffer, hence the free, which also accepts the null of a failed
// call; the raw type name stands in then.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  std::free(readable);
  if (out.rfind("eng::", 0) == 0) out.erase(0, 5);
  return out;
}

}  // namespace

std::string detail::OwnerText(ObjectId owner) {
  auto* c = dynamic_cast<Component*>(Object::Find(owner));
  if (!c) return "a destroyed component";
  return TypeName(typeid(*c)) + " of '" + c->GetGameObject().Name() + "'";
}

// The bare rethrow only sorts the current exception by type. With none being handled it would end
// the program.
std::string detail::CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string("\"") + e.what() + "\"";
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

bool detail::RoutineHooks::Suspend(RoutineCore& core, coro::coroutine_handle<> self, WaitKind kind,
                                   float seconds, std::uint64_t target, bool (*check)(void*), void* ctx) {
  using Impl = RoutineScheduler::Impl;
  Impl& s = *core.scheduler->_impl;
  Impl::Task& t = s.tasks[core.slot];
  if (t.stopped) return true;  // stays suspended; dropped once back in the scheduler
  if (kind == WaitKind::For) {
    assert(target != s.IdOf(core.slot) && "WaitFor on the routine's own handle never ends");
    Impl::Task* other = s.Find(RoutineHandle{target});
    // Returning false makes co_await carry on at once, as the target has already ended or been
    // stopped.
    if (!other || other->stopped) return false;
    // Drop scans waitFor only when this flag is set, so without it the entry would keep kNotEnded
    // and its waiter would never resume.
    other->awaited = true;
    t.leaf = self;
    // The fresh number ties the task to this one entry and places it in the merge order of
    // RunPhase. Numbers start at 1, so the 0 that Drop leaves matches no entry.
    t.waitSeq = ++s.seq;
    s.waitFor.push_back({t.waitSeq, core.slot, target, detail::kNotEnded});
    return true;
  }
  // Written as a negation so that NaN also becomes a plain wait for the next OnFrame.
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
      // A 0.5 s wait begun at 10.0 stores 10.5, and the first OnFrame whose clock reaches that
      // mark, less kTimeEpsilon, resumes it.
      e.at = Time::Seconds() + static_cast<double>(seconds);
      break;
    case WaitKind::Realtime:
      e.at = Time::UnscaledSeconds() + static_cast<double>(seconds);
      break;
    case WaitKind::NextFrame:
      // Asked for in frame 7, it is kept while the count is 7 and resumes at 8.
      e.count = Time::FrameCount();
      break;
    case WaitKind::PhysicsStep:
      e.count = Time::FixedStepCount();
      break;
    case WaitKind::Until:
    case WaitKind::While:
      // Points into the awaiter inside the suspended frame, so it stays valid until that frame
      // resumes or is destroyed.
      e.ctx = ctx;
      break;
    default:
      break;
  }
  return true;
}

// The child shares its parent's slot, so one stop covers the whole chain, and `leaf` moves to the
// child once it suspends on a wait. If the routine is already stopped, the no-op handle returns
// control to Resume, which drops it without running the child.
coro::coroutine_handle<> detail::RoutineHooks::EnterChild(RoutineCore& parent, RoutineCore& child,
                                                          coro::coroutine_handle<> parentFrame,
                                                          coro::coroutine_handle<> childFrame) {
  child.scheduler = parent.scheduler;
  child.slot = parent.slot;
  child.continuation = parentFrame;
  if (parent.scheduler->_impl->tasks[parent.slot].stopped) return coro::noop_coroutine();
  return childFrame;
}

// A root frame has no continuation, so control returns to Resume, which finds it done and drops
// it. A stopped routine takes the same way out, so a parent never goes on after its child faulted.
coro::coroutine_handle<> detail::RoutineHooks::Leave(RoutineCore& core) noexcept {
  if (!core.continuation || core.scheduler->_impl->tasks[core.slot].stopped) return coro::noop_coroutine();
  return core.continuation;
}

// Runs while the failing frame is still on the stack, so it only marks the routine; Resume
// destroys the frames later. An exception in a nested PopIe started from FadeIe is logged as
// 'PopIe' (in 'FadeIe').
void detail::RoutineHooks::Fault(RoutineCore& core) noexcept {
  RoutineScheduler::Impl& s = *core.scheduler->_impl;
  const RoutineScheduler::Impl::Task& t = s.tasks[core.slot];
  std::string name = "'" + std::string(core.name) + "'";
  if (std::string_view(core.name) != t.name) name += " (in '" + std::string(t.name) + "')";
  Log::Error("Routine " + name + " on " + OwnerText(t.owner) + " threw " + CurrentExceptionText() +
             "; the routine is dropped");
  s.MarkStopped(core.slot);
}

// `fn` is taken by value, so it lives in the coroutine frame through the delay and goes with it if
// the routine is dropped.
Routine DelayedCall(std::function<void()> fn, float delaySeconds) {
  co_await Wait(delaySeconds);
  if (fn) fn();
}

}  // namespace eng
