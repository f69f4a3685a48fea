// The world calls each frame hook only on the components whose type overrides
// it, and components on inactive objects wait off the start list; neither may
// change which hooks run or in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

using eng::FramePhase;
using eng::FramePhaseBit;
using Trace = std::vector<std::string>;

struct OnlyUpdate : eng::Component {
  void Update() override {}
};
struct InheritsUpdate : OnlyUpdate {};
struct FixedAndLate : eng::Component {
  void FixedUpdate() override {}
  void LateUpdate() override {}
};
struct Quiet : eng::Component {};
class HiddenLate : public eng::Component {
  void LateUpdate() override {}
};

static_assert(eng::UsedFramePhases<Quiet>() == 0);
static_assert(eng::UsedFramePhases<OnlyUpdate>() == FramePhaseBit(FramePhase::Update));
static_assert(eng::UsedFramePhases<InheritsUpdate>() == FramePhaseBit(FramePhase::Update));
static_assert(eng::UsedFramePhases<FixedAndLate>() ==
              (FramePhaseBit(FramePhase::Fixed) | FramePhaseBit(FramePhase::Late)));
// A hook out of reach cannot be asked about, so it is kept.
static_assert(eng::UsedFramePhases<HiddenLate>() & FramePhaseBit(FramePhase::Late));
// Trigger hooks are found the same way; the physics tells only those who hear.
struct HearsExit : eng::Component {
  void OnTriggerExit(eng::Collider&) override {}
};
struct InheritsHearing : HearsExit {};
class HiddenEnter : public eng::Component {
  void OnTriggerEnter(eng::Collider&) override {}
};
static_assert(eng::UsedFramePhases<HearsExit>() == eng::kTriggerHooksBit);
static_assert(eng::UsedFramePhases<InheritsHearing>() == eng::kTriggerHooksBit);
static_assert(eng::UsedFramePhases<HiddenEnter>() & eng::kTriggerHooksBit);
static_assert(!(eng::UsedFramePhases<FixedAndLate>() & eng::kTriggerHooksBit));

// Starts and updates by name; on Start it may switch other objects on.
class Starter : public eng::Component {
 public:
  Starter(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}
  void Start() override {
    _trace.push_back(_name + ".Start");
    for (eng::GameObject* go : activateOnStart) go->SetActive(true);
  }
  void FixedUpdate() override { _trace.push_back(_name + ".Fixed"); }
  void Update() override { _trace.push_back(_name + ".Update"); }
  std::vector<eng::GameObject*> activateOnStart;

 private:
  Trace& _trace;
  std::string _name;
};

eng::GameObject* Inactive(const char* name) {
  eng::GameObject* go = eng::CreateGameObject(name);
  go->SetActive(false);
  return go;
}

// A Start that switches on one older and one newer waiting object: the newer
// starts in the same pass, the older one in the next (after physics), as if
// both had waited on the list all along.
TEST(FramePhases, ParkedStartsRejoinInCreationOrder) {
  Trace trace;
  eng::Engine engine;
  eng::GameObject* older = Inactive("older");
  older->AddComponent<Starter>(trace, "older");
  auto* trigger = eng::CreateGameObject("trigger")->AddComponent<Starter>(trace, "trigger");
  eng::GameObject* newer = Inactive("newer");
  newer->AddComponent<Starter>(trace, "newer");
  eng::GameObject* never = Inactive("never");
  never->AddComponent<Starter>(trace, "never");
  trigger->activateOnStart = {newer, older};

  engine.Tick(0.02f);  // one physics step
  EXPECT_EQ(trace, (Trace{"trigger.Start", "newer.Start", "trigger.Fixed", "newer.Fixed", "older.Start",
                          "older.Update", "trigger.Update", "newer.Update"}));

  trace.clear();
  older->SetActive(false);
  engine.Tick(0.01f);
  older->SetActive(true);
  engine.Tick(0.01f);  // the second half of a physics step
  EXPECT_EQ(trace, (Trace{"trigger.Update", "newer.Update", "older.Fixed", "trigger.Fixed", "newer.Fixed",
                          "older.Update", "trigger.Update", "newer.Update"}))
      << "a started component never starts again";
}

// Components that leave a phase mid-frame, and ones made during it, keep the lists sound.
TEST(FramePhases, DestroyAndCreateDuringAPhase) {
  Trace trace;
  eng::Engine engine;
  struct Killer : eng::Component {
    eng::Component* victim = nullptr;
    Trace* trace = nullptr;
    void Update() override {
      if (victim) eng::DestroyImmediate(victim);
      victim = nullptr;
      eng::CreateGameObject("late")->AddComponent<Starter>(*trace, "late");
    }
  };
  auto* killer = eng::CreateGameObject("k")->AddComponent<Killer>();
  auto* victim = eng::CreateGameObject("v")->AddComponent<Starter>(trace, "v");
  eng::CreateGameObject("q")->AddComponent<Quiet>();
  eng::CreateGameObject("after")->AddComponent<Starter>(trace, "after");
  killer->trace = &trace;
  killer->victim = victim;
  engine.Tick(0.01f);
  EXPECT_EQ(trace, (Trace{"v.Start", "after.Start", "after.Update"})) << "made mid-phase: waits for Start";
  trace.clear();
  engine.Tick(0.01f);
  EXPECT_EQ(trace, (Trace{"late.Start", "after.Fixed", "late.Fixed", "after.Update", "late.Update"}))
      << "the second 'late', made in this Update, starts next frame";
}

}  // namespace
