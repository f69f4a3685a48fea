/*
 * Runs an engine by hand, one Tick per frame, and checks which component hooks fire and in what
 * order. Most tests let a component append "name.Hook" strings to a Trace the test owns, then
 * compare the whole list, so a missing, extra or misplaced call fails. The trace is cleared
 * between phases to make each expectation cover one phase. Objects are made through free functions
 * that take no engine, so each test constructs its Engine first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

using Trace = std::vector<std::string>;

class Recorder : public eng::Component {
 public:
  // Holds the trace by reference, so the trace has to be declared before the engine that runs
  // these hooks. The name prefix tells several recorders in one trace apart.
  Recorder(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* hook) { _trace.push_back(_name + "." + hook); }
  Trace& _trace;
  std::string _name;
};

TEST(Lifecycle, HooksRunInFrameOrder) {
  Trace trace;  // outlives the engine, whose shutdown still calls hooks
  eng::Engine engine;
  eng::GameObject* go = eng::CreateGameObject("a");
  go->AddComponent<Recorder>(trace, "a");
  // Awake and OnEnable run inside AddComponent, before any Tick; Start waits for the first frame.
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable"}));

  trace.clear();
  engine.Tick(0.02f);  // exactly one physics step
  EXPECT_EQ(trace, (Trace{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  trace.clear();
  eng::Destroy(go);
  EXPECT_TRUE(trace.empty()) << "Destroy waits for the end of the frame";
  engine.Tick(0.01f);  // no physics step this frame
  // An object marked for destruction still gets the Update and LateUpdate of its last frame, and
  // OnDisable comes before OnDestroy.
  EXPECT_EQ(trace, (Trace{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// Counts per-frame and per-physics-step callbacks separately.
class Counter : public eng::Component {
 public:
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++frames; }
  int fixed = 0;
  int frames = 0;
};

// Steps expected over 30 frames of 1/30 s, one second of unscaled time. With a 0.02 s physics
// step, scale 0.5 gives 0.5 / 0.02 = 25 steps and scale 0 gives none.
struct StepCase {
  float timeScale;
  int expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FollowScaledTime) {
  eng::Engine engine;
  eng::Time::SetTimeScale(GetParam().timeScale);
  auto* counter = eng::CreateGameObject("c")->AddComponent<Counter>();
  std::vector<int> perFrame;
  for (int i = 0; i < 30; ++i) {
    const int before = counter->fixed;
    engine.Tick(1.f / 30.f);
    perFrame.push_back(counter->fixed - before);
  }
  EXPECT_EQ(counter->frames, 30);
  EXPECT_EQ(counter->fixed, GetParam().expectedSteps);
  // Steps must be spread over the frames, not run in a burst. The integer division gives the
  // whole-step average and one more is allowed: at scale 1 the limit is 50 / 30 + 1 = 2, at scale
  // 2 it is 100 / 30 + 1 = 4.
  for (int n : perFrame) EXPECT_LE(n, GetParam().expectedSteps / 30 + 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PhysicsSteps,
                         ::testing::Values(StepCase{0.5f, 25}, StepCase{1.f, 50}, StepCase{2.f, 100},
                                           StepCase{0.f, 0}));

// Spawns a Recorder in the middle of its own Update.
class Spawner : public eng::Component {
 public:
  explicit Spawner(Trace& trace) : _trace(trace) {}
  void Update() override {
    // Without this guard each frame would add another recorder and the trace would hold more than
    // one Start.
    if (_done) return;
    _done = true;
    eng::CreateGameObject("late")->AddComponent<Recorder>(_trace, "late");
  }

 private:
  Trace& _trace;
  bool _done = false;
};

TEST(Lifecycle, ObjectMadeMidFrameStartsOnceBeforeItsFirstUpdate) {
  Trace trace;  // outlives the engine, whose shutdown still calls hooks
  eng::Engine engine;
  eng::Time::SetFixedDeltaTime(1.f);  // keep physics steps out of the trace
  eng::CreateGameObject("spawner")->AddComponent<Spawner>(trace);
  engine.Tick(1.f / 60.f);
  EXPECT_EQ(trace, (Trace{"late.Awake", "late.OnEnable"})) << "no Update in the frame it was made";
  trace.clear();
  engine.Tick(1.f / 60.f);
  engine.Tick(1.f / 60.f);
  // Start appears once although two frames ran, and it comes in the frame after creation, just
  // ahead of the first Update.
  EXPECT_EQ(trace, (Trace{"late.Start", "late.Update", "late.LateUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsTurnNull) {
  eng::Engine engine;
  eng::GameObject* parent = eng::CreateGameObject("parent");
  eng::GameObject* child = eng::CreateGameObject("child", &parent->GetTransform());
  auto* comp = child->AddComponent<Counter>();
  eng::Ref<eng::GameObject> parentRef(parent), childRef(child);
  eng::Ref<Counter> compRef(comp);

  // Only the parent is destroyed by name; the checks below show that the child and the child's
  // component go with it.
  eng::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still exists until the frame ends";
  engine.Tick(1.f / 60.f);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_FALSE(compRef);
  EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u);

  // A new object may reuse the slot; the old handle must not see it.
  eng::GameObject* reused = eng::CreateGameObject("reused");
  EXPECT_FALSE(parentRef);
  EXPECT_TRUE(eng::Ref<eng::GameObject>(reused));
}

TEST(Lifecycle, DestroyImmediateDuringUpdateIsSafe) {
  Trace trace;  // outlives the engine, whose shutdown still calls hooks
  eng::Engine engine;
  struct Killer : eng::Component {
    eng::Ref<eng::GameObject> target;
    // Destroys another object while the update pass is still walking the components. The target is
    // set before the single Tick, so this runs once with a live victim.
    void Update() override { eng::DestroyImmediate(target.Get()); }
  };
  // The killer updates first, so the victim's slot empties mid-pass.
  auto* killer = eng::CreateGameObject("killer")->AddComponent<Killer>();
  eng::GameObject* victim = eng::CreateGameObject("victim");
  victim->AddComponent<Recorder>(trace, "v");
  killer->target = victim;
  eng::CreateGameObject("after")->AddComponent<Recorder>(trace, "after");
  trace.clear();
  engine.Tick(1.f / 60.f);
  // Both Starts run before the first Update, so the victim starts but dies before its own Update.
  // The object behind the emptied slot must still get its turn.
  EXPECT_EQ(trace, (Trace{"v.Start", "after.Start", "v.OnDisable", "v.OnDestroy", "after.Update",
                          "after.LateUpdate"}));
  EXPECT_FALSE(killer->target);
}

TEST(Activation, DeactivatingParentDisablesChildrenAndDefersAwakeOfInactive) {
  Trace trace;  // outlives the engine, whose shutdown still calls hooks
  eng::Engine engine;
  eng::GameObject* parent = eng::CreateGameObject("p");
  eng::GameObject* child = eng::CreateGameObject("c", &parent->GetTransform());
  child->AddComponent<Recorder>(trace, "c");
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // ActiveSelf is the object's own flag and stays true; only the answer that takes the parents
  // into account changes.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(trace, (Trace{"c.Awake", "c.OnEnable", "c.OnDisable"}));

  trace.clear();
  eng::GameObject* sleeper = eng::CreateGameObject("s", &parent->GetTransform());
  // Added below an inactive parent, so even Awake is held back, unlike the usual call inside
  // AddComponent.
  sleeper->AddComponent<Recorder>(trace, "s");
  engine.Tick(1.f / 60.f);
  EXPECT_TRUE(trace.empty()) << "inactive objects neither wake nor update";
  parent->SetActive(true);
  // The child already woke once and only gets OnEnable again, while the sleeper gets its delayed
  // Awake first. No Tick is needed; SetActive runs the hooks itself.
  EXPECT_EQ(trace, (Trace{"c.OnEnable", "s.Awake", "s.OnEnable"}));
}

TEST(Activation, BuildScopeWakesComponentsAfterTheirFieldsAreSet) {
  eng::Engine engine;
  struct Wired : eng::Component {
    int seenInAwake = -1;
    int value = 0;
    void Awake() override { seenInAwake = value; }
  };
  Wired* w;
  {
    // Awake is held back until this scope ends. Without it, Awake would run inside AddComponent
    // and read value as 0, before the 42 is assigned.
    eng::BuildScope scope;
    w = eng::CreateGameObject("w")->AddComponent<Wired>();
    w->value = 42;
    EXPECT_EQ(w->seenInAwake, -1);
  }
  EXPECT_EQ(w->seenInAwake, 42);
}

TEST(Activation, DisablingAComponentStopsItsUpdatesOnly) {
  Trace trace;  // outlives the engine, whose shutdown still calls hooks
  eng::Engine engine;
  auto* go = eng::CreateGameObject("a");
  auto* r = go->AddComponent<Recorder>(trace, "a");
  engine.Tick(1.f / 60.f);
  trace.clear();
  r->SetEnabled(false);
  engine.Tick(1.f / 60.f);
  r->SetEnabled(true);
  // SetEnabled calls the hooks at once. The frame between the two calls adds no Update, and
  // enabling again repeats neither Awake nor Start.
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "a.OnEnable"}));
}

}  // namespace

namespace {

TEST(AppNotifications, PauseAndQuitReachAwakeComponentsOnce) {
  eng::Engine engine;
  struct Listener : eng::Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  auto* l = eng::CreateGameObject("l")->AddComponent<Listener>();
  engine.SetPaused(true);
  engine.SetPaused(true);  // no change, no second notice
  engine.SetPaused(false);
  engine.Quit();
  engine.Quit();
  // No Tick runs in this test: the notices arrive inside SetPaused and Quit, and the repeated
  // calls add nothing.
  EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
