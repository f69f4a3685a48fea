// Who owns a routine, when it is dropped, nesting, WaitFor, Invoke, and the
// exception path.
#include <functional>
#include <stdexcept>
#include <string>

#include "RoutineFixture.h"
#include "engine/core/Log.h"

namespace rt {
namespace {

using eng::Ref;
using eng::Routine;
using eng::RoutineHandle;

// Pushes "<name> gone" when destroyed, to show the order frames go in.
struct Marker {
  Trace* trace;
  std::string name;
  Marker(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
  Marker(const Marker&) = delete;
  Marker& operator=(const Marker&) = delete;
  ~Marker() { trace->push_back(name + " gone"); }
};

// It has no way to end by itself, so `destroyed` can rise only when the suspended frame is
// destroyed from outside. Started before the first tick, it stamps once a frame from frame 1:
// tick@1, tick@2 and so on.
Routine HoldIe(Trace* trace, int* destroyed) {
  Sentinel local(destroyed);
  for (;;) {
    co_await eng::NextFrame();
    Stamp(trace, "tick");
  }
}

Routine ChildIe(Trace* trace, int waits) {
  for (int i = 0; i < waits; ++i) co_await eng::NextFrame();
  Stamp(trace, "child end");
}

Routine ParentIe(Trace* trace, int childWaits) {
  Stamp(trace, "parent start");
  co_await ChildIe(trace, childWaits);
  Stamp(trace, "parent on");
  co_await eng::EndOfFrame();
  Stamp(trace, "parent end");
}

Routine StuckChildIe(Trace* trace) {
  Marker m(trace, "child");
  for (;;) co_await eng::NextFrame();
}

Routine StuckParentIe(Trace* trace) {
  Marker m(trace, "parent");
  co_await StuckChildIe(trace);
  Stamp(trace, "never");
}

// With 0 frames the loop never suspends and the routine ends during StartRoutine, which gives a
// test a handle to one already over.
Routine FramesThenEndIe(int frames) {
  for (int i = 0; i < frames; ++i) co_await eng::NextFrame();
}

Routine WaiterIe(Trace* trace, RoutineHandle target) {
  co_await eng::WaitFor(target);
  Stamp(trace, "waited");
}

// Runs `act` after its first wait, then keeps going to its next wait.
Routine ActIe(Trace* trace, int* destroyed, std::function<void()> act, bool waitFirst) {
  Sentinel local(destroyed);
  if (waitFirst) co_await eng::NextFrame();
  // `act` may drop the very routine that is running it. The frame has to live on until the next
  // co_await, since the stamp below still reads the `trace` parameter stored in it.
  act();
  Stamp(trace, "after act");
  co_await eng::NextFrame();
  Stamp(trace, "never");
}

Routine ThrowIe(int* destroyed) {
  Sentinel local(destroyed);
  // This wait moves the throw out of StartRoutine and into frame 1's OnFrame; unwinding the body
  // then destroys the sentinel.
  co_await eng::NextFrame();
  throw std::runtime_error("boom");
}

Routine AroundThrowIe(Trace* trace, int* destroyed) {
  co_await ThrowIe(destroyed);
  Stamp(trace, "never");
}

Routine BadConditionIe(Trace* trace) {
  // The condition is called while the routine is suspended, so the throw does not come from its
  // body. The return type is spelled out because a lambda that only throws would deduce void.
  co_await eng::WaitUntil([]() -> bool { throw std::runtime_error("bad"); });
  Stamp(trace, "never");
}

TEST(RoutineLifetime, DroppedWithItsOwnerNeverResumedAndLocalsDestroyed) {
  struct Case {
    const char* name;
    std::function<void(Host*, RoutineHandle)> drop;
    int lastTick;  // Destroy waits for the end of the frame
  };
  // The drop comes after two frames. Calls that act at once leave ticks 1 and 2; Destroy lets the
  // routine live through frame 3, so that tick still lands.
  const Case cases[] = {
      {"Destroy(object)", [](Host* h, RoutineHandle) { eng::Destroy(&h->GetGameObject()); }, 3},
      {"Destroy(component)", [](Host* h, RoutineHandle) { eng::Destroy(h); }, 3},
      {"DestroyImmediate(object)", [](Host* h, RoutineHandle) { eng::DestroyImmediate(&h->GetGameObject()); },
       2},
      {"SetActive(false)", [](Host* h, RoutineHandle) { h->GetGameObject().SetActive(false); }, 2},
      {"parent SetActive(false)",
       [](Host* h, RoutineHandle) { h->GetTransform().Parent()->GetGameObject().SetActive(false); }, 2},
      {"StopAllRoutines", [](Host* h, RoutineHandle) { h->StopAllRoutines(); }, 2},
      {"StopRoutine", [](Host* h, RoutineHandle r) { h->StopRoutine(r); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int destroyed = 0;
    Rig rig;
    eng::GameObject* parent = eng::CreateGameObject("parent");
    // The extra level lets one row switch off the parent alone, so that the host turns inactive
    // through its ancestor.
    rig.host->GetTransform().SetParent(&parent->GetTransform(), false);
    // Some rows destroy the host, which leaves `rig.host` dangling. The Ref then tests false and
    // guards the reactivation below.
    const Ref<Host> alive(rig.host);
    const RoutineHandle r = rig.host->StartRoutine(HoldIe(&rig.trace, &destroyed));
    rig.Frames(2);
    c.drop(rig.host, r);
    rig.Frames(3);
    parent->SetActive(true);  // coming back to life resumes nothing
    if (alive) alive->GetGameObject().SetActive(true);
    rig.Frames(2);
    EXPECT_EQ(rig.trace.back(), "tick@" + std::to_string(c.lastTick) + ":frame");
    // One tick a frame from frame 1 makes the count equal the last frame number: lastTick 3 means
    // ticks 1, 2 and 3. A resume after the drop would add to it.
    EXPECT_EQ(rig.trace.size(), static_cast<std::size_t>(c.lastTick));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(rig.Routines().IsRunning(r));
    EXPECT_EQ(rig.Routines().Count(), 0u);
  }
}

TEST(RoutineLifetime, EngineShutdownDestroysSuspendedRoutines) {
  // Declared outside the block because the routine's sentinel writes to it while the rig is torn
  // down.
  int destroyed = 0;
  {
    Rig rig;
    rig.host->StartRoutine(HoldIe(&rig.trace, &destroyed));
    rig.Frames(1);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  eng::LogCapture log;
  // The sentinel is built by the body's first line, so a coroutine that is created but not started
  // leaves this at 0.
  int destroyed = 0;
  host->GetGameObject().SetActive(false);
  const RoutineHandle r = host->StartRoutine(HoldIe(&trace, &destroyed));
  EXPECT_FALSE(r);
  EXPECT_EQ(destroyed, 0);  // its body never ran
  EXPECT_TRUE(log.Contains("Routine 'HoldIe' not started: rt::Host of 'host' is inactive"));
}

TEST_F(RoutineTest, NestedRoutineHandsBackInThePhaseItEnds) {
  // StartRoutine runs the body up to its first wait at once, hence the stamp at 0:idle. The
  // child's two waits end in frame 2's OnFrame, the parent goes on in that same phase, and its
  // EndOfFrame still falls in frame 2.
  host->StartRoutine(ParentIe(&trace, 2));
  Frames(3);
  EXPECT_EQ(trace,
            (Trace{"parent start@0:idle", "child end@2:frame", "parent on@2:frame", "parent end@2:end"}));

  // A child ending without a wait: the parent goes straight on.
  trace.clear();
  const RoutineHandle r = host->StartRoutine(ParentIe(&trace, 0));
  EXPECT_EQ(trace, (Trace{"parent start@3:idle", "child end@3:idle", "parent on@3:idle"}));
  EXPECT_TRUE(Routines().IsRunning(r));
  const RoutineHandle quick = host->StartRoutine(ChildIe(&trace, 0));
  // A routine that ended during its own start still yields a handle that tests true, so the handle
  // alone does not tell whether it runs. The count of 1 below is the parent, still waiting for the
  // end of a frame.
  EXPECT_TRUE(quick);
  EXPECT_FALSE(Routines().IsRunning(quick));
  EXPECT_EQ(Routines().Count(), 1u);
}

TEST_F(RoutineTest, DroppingAParentDropsItsChildInnermostFirst) {
  host->StartRoutine(StuckParentIe(&trace));
  Frames(2);
  host->StopAllRoutines();
  Frames(2);
  EXPECT_EQ(trace, (Trace{"child gone", "parent gone"}));
}

TEST(RoutineLifetime, WaitForResumesInTheNextPhaseAfterItsTargetEnds) {
  struct Case {
    const char* name;
    int targetFrames;
    std::function<void(Host* other, RoutineHandle)> end;
    const char* expected;
  };
  // The expected phase is the first one after the end. A target ending in frame 2's OnFrame leaves
  // that frame's end phase; one dropped after frame 2 is over leaves frame 3's physics step.
  const Case cases[] = {
      {"target ends in OnFrame", 2, nullptr, "waited@2:end"},
      {"target stopped between frames", 100,
       [](Host*, RoutineHandle t) { eng::Engine::Current().Routines().Stop(t); }, "waited@3:step"},
      {"target's owner destroyed", 100, [](Host* other, RoutineHandle) { eng::DestroyImmediate(other); },
       "waited@3:step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // Without a step in frame 3 the last two rows would first resume in OnFrame.
    eng::Time::SetFixedDeltaTime(1.f / 60.f);  // one step a frame
    Host* other = eng::CreateGameObject("other")->AddComponent<Host>();
    const RoutineHandle target = other->StartRoutine(FramesThenEndIe(c.targetFrames));
    rig.host->StartRoutine(WaiterIe(&rig.trace, target));
    rig.Frames(2);
    if (c.end) c.end(other, target);
    rig.Frames(2);
    EXPECT_EQ(rig.trace, Trace{c.expected});
  }
}

// No frame is run here: both waiters must reach their stamp inside StartRoutine, one given a
// finished routine, the other an empty handle.
TEST_F(RoutineTest, WaitForARoutineNotRunningGoesStraightOn) {
  const RoutineHandle ended = host->StartRoutine(FramesThenEndIe(0));
  host->StartRoutine(WaiterIe(&trace, ended));
  host->StartRoutine(WaiterIe(&trace, RoutineHandle{}));
  EXPECT_EQ(trace, (Trace{"waited@0:idle", "waited@0:idle"}));
}

TEST(RoutineLifetime, StoppingOrDestroyingItsOwnerFromInsideIsSafe) {
  struct Case {
    const char* name;
    bool waitFirst;
    std::function<void(Host*, RoutineHandle*)> act;
  };
  const Case cases[] = {
      {"StopAllRoutines", true, [](Host* h, RoutineHandle*) { h->StopAllRoutines(); }},
      {"StopRoutine(own handle)", true, [](Host* h, RoutineHandle* self) { h->StopRoutine(*self); }},
      {"DestroyImmediate(owner)", true, [](Host* h, RoutineHandle*) { eng::DestroyImmediate(h); }},
      {"DestroyImmediate(owner's object)", true,
       [](Host* h, RoutineHandle*) { eng::DestroyImmediate(&h->GetGameObject()); }},
      {"DestroyImmediate(owner) before its first wait", false,
       [](Host* h, RoutineHandle*) { eng::DestroyImmediate(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int destroyed = 0;
    // This and `destroyed` are declared before the rig, so they outlive the engine and the routine
    // frames that refer to them.
    RoutineHandle self;
    Rig rig;
    Host* h = rig.host;
    // `self` is assigned only once StartRoutine returns. Rows that wait first can use it in frame
    // 1; in the last row `act` runs during the start, while the handle is still empty, and does
    // not touch it.
    self = h->StartRoutine(ActIe(
        &rig.trace, &destroyed, [h, &self, &c] { c.act(h, &self); }, c.waitFirst));
    rig.Frames(3);
    const std::string frame = c.waitFirst ? "1:frame" : "0:idle";
    EXPECT_EQ(rig.trace, Trace{"after act@" + frame});
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(rig.Routines().IsRunning(self));
    EXPECT_EQ(rig.Routines().Count(), 0u);
  }
}

TEST(RoutineLifetime, RoutineStoppedByAnotherInTheSamePhaseIsNotResumed) {
  int destroyed = 0;
  RoutineHandle victim;
  Rig rig;
  Host* h = rig.host;
  // The actor starts first, so it also resumes first in frame 1's OnFrame, where the victim is due
  // too; in the opposite order the victim would tick before being stopped. `victim` is captured by
  // reference because its handle is filled in only afterwards.
  h->StartRoutine(ActIe(
      &rig.trace, &destroyed, [h, &victim] { h->StopRoutine(victim); }, true));
  victim = h->StartRoutine(HoldIe(&rig.trace, &destroyed));
  rig.Frames(1);
  EXPECT_EQ(rig.trace, Trace{"after act@1:frame"});
  EXPECT_EQ(destroyed, 1);  // the victim's local; the actor still waits
}

TEST(RoutineLifetime, InvokeCallsAfterTheDelayUnlessCancelled) {
  enum Then { Nothing, Cancel, Deactivate };
  for (const auto& [then, calledIn] :
       {std::pair{Nothing, 6}, std::pair{Cancel, -1}, std::pair{Deactivate, -1}}) {
    SCOPED_TRACE(testing::Message() << "then " << then);
    std::int64_t called = -1;
    Rig rig;
    const RoutineHandle r = rig.host->Invoke([&called] { called = eng::Time::FrameCount(); }, 0.1f);
    // Three frames reach 0.05 s, where the cancel or the deactivation strikes. Two more reach
    // about 0.083 s, still short of 0.1 s, so no row has been called by then. The last five go
    // well past the mark, so a final -1 means the call was dropped, not late.
    rig.Frames(3);
    if (then == Cancel) rig.host->CancelInvoke(r);
    if (then == Deactivate) rig.host->GetGameObject().SetActive(false);
    rig.Frames(2);
    EXPECT_EQ(called, -1);
    rig.Frames(5);
    EXPECT_EQ(called, calledIn);  // 6 frames of 1/60 s reach 0.1 s
  }
}

TEST(RoutineLifetime, ExceptionIsLoggedAndDropsOnlyItsRoutine) {
  struct Case {
    const char* name;
    std::function<Routine(Trace*, int*)> make;
    int locals;  // sentinels the routine held
    const char* line;
  };
  const Case cases[] = {
      {"thrown in the body", [](Trace*, int* d) { return ThrowIe(d); }, 1,
       "Routine 'ThrowIe' on rt::Host of 'host' threw \"boom\"; the routine is dropped"},
      {"thrown in a nested child", [](Trace* t, int* d) { return AroundThrowIe(t, d); }, 1,
       "Routine 'ThrowIe' (in 'AroundThrowIe') on rt::Host of 'host' threw \"boom\"; the routine is dropped"},
      {"thrown by a wait condition", [](Trace* t, int*) { return BadConditionIe(t); }, 0,
       "Routine 'BadConditionIe' on rt::Host of 'host': its wait condition threw \"bad\"; the routine is "
       "dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int destroyed = 0, bystanderDestroyed = 0;
    Rig rig;
    eng::LogCapture log;
    // The bystander shares the host and the OnFrame phase with the failing routine, so its two
    // ticks show that the throw stops neither the scheduler nor the owner's other routines.
    rig.host->StartRoutine(HoldIe(&rig.trace, &bystanderDestroyed));
    const RoutineHandle r = rig.host->StartRoutine(c.make(&rig.trace, &destroyed));
    // The failure comes in frame 1; frame 2 shows that it is logged once and not again.
    rig.Frames(2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, c.line);
    EXPECT_EQ(destroyed, c.locals);
    EXPECT_FALSE(rig.Routines().IsRunning(r));
    EXPECT_EQ(rig.trace, (Trace{"tick@1:frame", "tick@2:frame"}));  // the other routine goes on
  }
}

}  // namespace
}  // namespace rt
