/*
 * Starts, stops and steps routines held in the slots of Impl. Start runs a routine to its first
 * wait, which files an entry in a phase list; the three phase methods then sweep their own list
 * through RunPhase, each with its own readiness test. Stopping goes through Impl::Stop, which puts
 * off destroying a frame whose code is running. Phases must not be entered from inside one
 * another.
 */
#include "engine/routine/RoutineScheduler.h"

#include <cassert>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSchedulerImpl.h"
#include "engine/time/Time.h"

namespace eng {

using detail::kNone;

RoutineScheduler::RoutineScheduler() : _impl(std::make_unique<Impl>()) {}

// Runs while _impl still exists, because destructors of dropped frames may call back into the
// scheduler.
RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().Routines(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // From here the frame belongs to this function: each path must destroy it or store it in a task.
  Routine::Handle h = routine.Release();  // destroy() is not const in the Coroutines TS
  assert(h && "StartRoutine needs a fresh Routine: this one was moved from, default-made or started");
  if (!h) return {};
  if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
    Log::Warning("Routine '" + std::string(h.promise().core.name) + "' not started: " +
                 detail::OwnerText(owner.Id()) + (owner.IsDestroyed() ? " is destroyed" : " is inactive"));
    h.destroy();
    return {};
  }
  Impl& s = *_impl;
  const std::uint32_t slot = s.Allocate();
  Impl::Task& t = s.tasks[slot];
  t.root = t.leaf = h;
  t.owner = owner.Id();
  t.name = h.promise().core.name;
  // Needs t.owner set, since the list is chosen by the owner's index.
  s.Link(slot);
  ++s.live;
  // Both core fields must be set before Resume, as the first co_await finds its task through them.
  h.promise().core.scheduler = this;
  h.promise().core.slot = slot;
  // Taken before Resume: a routine that ends at once has its generation raised by Drop, and the
  // handle must name the old one. `t` may dangle after Resume too, if nested starts grow `tasks`.
  const RoutineHandle handle{s.IdOf(slot)};
  s.Resume(slot);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) { _impl->Stop(handle); }

// Ids are gathered before any stop, because each Stop unlinks its task and may run destructors
// that change the list.
void RoutineScheduler::StopAll(const Component& owner) {
  Impl& s = *_impl;
  const ObjectId id = owner.Id();
  if (id.index >= s.ownerHead.size() || s.ownerHead[id.index] == kNone) return;
  // If this call pushes 3 ids, a nested StopAll works from base 3 and shrinks back to 3, leaving
  // these intact.
  const std::size_t base = s.stopStack.size();
  for (std::uint32_t slot = s.ownerHead[id.index]; slot != kNone; slot = s.tasks[slot].nextOwned)
    if (s.tasks[slot].owner == id) s.stopStack.push_back(s.IdOf(slot));
  // Oldest first (the list holds newest first); each Stop may nest a StopAll above our top.
  for (std::size_t k = s.stopStack.size(); k-- > base;) s.Stop(RoutineHandle{s.stopStack[k]});
  s.stopStack.resize(base);
}

// Routines whose code is on the stack are skipped, since their frames cannot be destroyed yet;
// they still count as live.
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

// A routine that stopped itself reads as not running even before its frame is gone.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Impl::Task* t = _impl->Find(handle);
  return t && !t->stopped;
}

std::size_t RoutineScheduler::Count() const { return _impl->live; }

void RoutineScheduler::OnPhysicsStep() {
  Impl& s = *_impl;
  s.stepCount = Time::FixedStepCount();
  s.RunPhase(s.physics, [&s](const Impl::Entry& e) {
    // A wait asked for in step 5 is kept while the count is 5 and resumes at 6.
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
  // No test is needed: being in the list when the sweep begins is enough, and waits added during
  // it go to the next one.
  s.RunPhase(s.end, [](const Impl::Entry&) { return Impl::Verdict::Resume; });
}

}  // namespace eng
