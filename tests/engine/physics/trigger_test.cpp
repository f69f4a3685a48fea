#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

using Log = std::vector<std::string>;

// Writes "self enters other@step" / "self exits other@step".
class Recorder : public Component {
 public:
  explicit Recorder(Log& log, bool withStep = false) : _log(log), _withStep(withStep) {}
  void OnTriggerEnter(Collider& other) override { Write(" enters ", other); }
  void OnTriggerExit(Collider& other) override { Write(" exits ", other); }
  bool Started() const { return _started; }
  void Start() override { _started = true; }

 private:
  void Write(const char* what, const Collider& other) {
    std::string line = GetGameObject().Name() + what + other.GetGameObject().Name();
    if (_withStep) line += "@" + std::to_string(Time::FixedStepCount());
    _log.push_back(line);
  }
  Log& _log;
  bool _withStep;
  bool _started = false;
};

// On enter, destroys its own object, or else the other one if it is "victim".
class DestroyOnEnter : public Component {
 public:
  explicit DestroyOnEnter(bool self) : _self(self) {}
  void OnTriggerEnter(Collider& other) override {
    if (_self)
      DestroyImmediate(&GetGameObject());
    else if (other.GetGameObject().Name() == "victim")
      DestroyImmediate(&other.GetGameObject());
  }

 private:
  bool _self;
};

GameObject* Spawn(const char* name, const Vec3& at) {
  GameObject* go = CreateGameObject(name);
  go->GetTransform().SetPosition(at);
  return go;
}

BoxCollider* Zone(const char* name, const Vec3& at, Log& log, bool withStep = false) {
  GameObject* go = Spawn(name, at);
  auto* box = go->AddComponent<BoxCollider>(Vec3(2.f));
  box->IsTrigger = true;
  go->AddComponent<Recorder>(log, withStep);
  return box;
}

SphereCollider* Ball(const char* name, const Vec3& at, Log& log, bool withStep = false) {
  GameObject* go = Spawn(name, at);
  auto* ball = go->AddComponent<SphereCollider>(0.5f);
  go->AddComponent<Recorder>(log, withStep);
  return ball;
}

void OneStep() { Engine::Current().RunFrames(1, Time::FixedDeltaTime()); }

// A ball carried by its body at 0.5 per step from x = -5.25 through the zone
// [-1, 1] and into the zone [2, 4]: it first touches at step 8 (x = -1.25),
// leaves and enters the next at step 14 (x = 1.75), leaves that at step 20.
TEST(Triggers, EnterAndExitOnceEachInStepOrder) {
  Engine engine;
  Log log;
  Zone("zone", {0.f, 0.f, 0.f}, log, true);
  Zone("next", {3.f, 0.f, 0.f}, log, true);
  SphereCollider* ball = Ball("ball", {-5.25f, 0.f, 0.f}, log, true);
  auto* body = ball->GetGameObject().AddComponent<Rigidbody>();
  body->IsKinematic = false;
  body->Velocity = {0.5f / Time::FixedDeltaTime(), 0.f, 0.f};

  engine.RunFrames(24, Time::FixedDeltaTime());
  const Log want = {"zone enters ball@8",  "ball enters zone@8",  "zone exits ball@14", "ball exits zone@14",
                    "next enters ball@14", "ball enters next@14", "next exits ball@20", "ball exits next@20"};
  EXPECT_EQ(log, want);
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 0u);
}

TEST(Triggers, PairsThatRaiseNothing) {
  struct Case {
    const char* name;
    bool trigger;
    int zoneLayer, ballLayer;
    bool ignore;
  };
  const Case cases[] = {
      {"two solid colliders", false, 0, 0, false},
      {"ignored layer pair", true, 9, 10, true},
      {"layer ignoring itself", true, 9, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    Log log;
    BoxCollider* zone = Zone("zone", Vec3(0.f), log);
    zone->IsTrigger = c.trigger;
    zone->GetGameObject().SetLayer(c.zoneLayer);
    Ball("ball", Vec3(0.f), log)->GetGameObject().SetLayer(c.ballLayer);
    if (c.ignore) Physics::IgnoreLayerCollision(c.zoneLayer, c.ballLayer);
    engine.RunFrames(3, Time::FixedDeltaTime());
    EXPECT_TRUE(log.empty());
    if (!c.ignore) continue;
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(c.ballLayer, c.zoneLayer));
    Physics::IgnoreLayerCollision(c.ballLayer, c.zoneLayer, false);
    OneStep();
    EXPECT_EQ(log, (Log{"zone enters ball", "ball enters zone"}));
  }
  Engine fresh;  // the matrix belongs to the world
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 10));
}

// A still world skips the pass; each kind of change that can make or break a
// pair must still be seen, however it was made.
TEST(Triggers, EveryChangeThatMakesAPairIsSeenWithoutMotion) {
  struct Case {
    const char* name;
    void (*change)(BoxCollider& zone, SphereCollider& ball, GameObject& holder);
  };
  const Case cases[] = {
      {"the ball's parent moves", [](BoxCollider&, SphereCollider&,
                                     GameObject& holder) { holder.GetTransform().SetPosition(Vec3(0.f)); }},
      {"the ball grows", [](BoxCollider&, SphereCollider& ball, GameObject&) { ball.Radius = 10.f; }},
      {"the zone's box grows",
       [](BoxCollider& zone, SphereCollider&, GameObject&) { zone.Size = Vec3(20.f); }},
      {"the ball's centre shifts",
       [](BoxCollider&, SphereCollider& ball, GameObject&) { ball.Center = Vec3(-10.f, 0.f, 0.f); }},
      {"the ball scales up", [](BoxCollider&, SphereCollider& ball,
                                GameObject&) { ball.GetTransform().SetLocalScale(Vec3(30.f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    Log log;
    BoxCollider* zone = Zone("zone", Vec3(0.f), log);
    GameObject* holder = Spawn("holder", Vec3(10.f, 0.f, 0.f));
    SphereCollider* ball = Ball("ball", Vec3(10.f, 0.f, 0.f), log);
    ball->GetTransform().SetParent(&holder->GetTransform());
    engine.RunFrames(3, Time::FixedDeltaTime());
    ASSERT_TRUE(log.empty());
    holder->GetTransform().Position();  // a reader in between (the renderer) must not hide the change
    c.change(*zone, *ball, *holder);
    ball->GetTransform().Position();
    OneStep();
    EXPECT_EQ(log, (Log{"zone enters ball", "ball enters zone"}));
  }
  // A pair made by switching a collider to a trigger, with nothing moving.
  Engine engine;
  Log log;
  BoxCollider* zone = Zone("zone", Vec3(0.f), log);
  zone->IsTrigger = false;
  Ball("ball", Vec3(0.f), log);
  engine.RunFrames(2, Time::FixedDeltaTime());
  ASSERT_TRUE(log.empty());
  zone->IsTrigger = true;
  OneStep();
  EXPECT_EQ(log, (Log{"zone enters ball", "ball enters zone"}));
}

// Three overlap the zone; one handler destroys an object mid-delivery. The
// rest of the events still arrive and nothing touches the dead.
TEST(Triggers, HandlerDestroyingDuringEnterIsSafe) {
  for (bool victimDestroysItself : {false, true}) {
    SCOPED_TRACE(victimDestroysItself ? "victim destroys itself" : "zone destroys the victim");
    Engine engine;
    Log log;
    BoxCollider* zone = Zone("zone", Vec3(0.f), log);
    if (!victimDestroysItself) {
      // Ahead of the zone's recorder, so the recorder hears of a dead victim.
      DestroyImmediate(zone->GetComponent<Recorder>());
      zone->GetGameObject().AddComponent<DestroyOnEnter>(false);
      zone->GetGameObject().AddComponent<Recorder>(log);
    }
    SphereCollider* victim = Ball("victim", {0.5f, 0.f, 0.f}, log);
    if (victimDestroysItself) {
      DestroyImmediate(victim->GetComponent<Recorder>());
      victim->GetGameObject().AddComponent<DestroyOnEnter>(true);
      victim->GetGameObject().AddComponent<Recorder>(log);
    }
    Ball("bystander", {-0.5f, 0.f, 0.f}, log);

    OneStep();
    const Log want = victimDestroysItself
                         ? Log{"zone enters victim", "zone enters bystander", "bystander enters zone"}
                         : Log{"zone enters bystander", "bystander enters zone"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(FindGameObject("victim"), nullptr);
    log.clear();
    engine.RunFrames(2, Time::FixedDeltaTime());
    EXPECT_TRUE(log.empty());  // the victim left silently
    EXPECT_EQ(engine.Physics().TouchingPairCount(), 1u);
  }
}

TEST(Triggers, LeavingByDisableDeactivateOrDestroyIsSilent) {
  enum class Leave { DisableCollider, DeactivateObject, DestroyCollider };
  for (Leave how : {Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyCollider}) {
    SCOPED_TRACE(static_cast<int>(how));
    Engine engine;
    Log log;
    Zone("zone", Vec3(0.f), log);
    SphereCollider* ball = Ball("ball", Vec3(0.f), log);
    OneStep();
    ASSERT_EQ(log.size(), 2u);
    log.clear();

    if (how == Leave::DisableCollider) ball->SetEnabled(false);
    if (how == Leave::DeactivateObject) ball->GetGameObject().SetActive(false);
    if (how == Leave::DestroyCollider) DestroyImmediate(ball);
    engine.RunFrames(2, Time::FixedDeltaTime());
    EXPECT_TRUE(log.empty());
    if (how == Leave::DestroyCollider) continue;

    // Back while still overlapping: a fresh enter on both sides.
    if (how == Leave::DisableCollider) ball->SetEnabled(true);
    if (how == Leave::DeactivateObject) ball->GetGameObject().SetActive(true);
    OneStep();
    EXPECT_EQ(log, (Log{"zone enters ball", "ball enters zone"}));
  }
}

// Leavers drop exactly their own pairs, whatever came and went before them:
// the world walks its pairs only for a leaver that touches something.
TEST(Triggers, ALeaverTakesItsPairsAndNoOthers) {
  Engine engine;
  Log log;
  BoxCollider* zone = Zone("zone", Vec3(0.f), log);
  SphereCollider* a = Ball("a", {0.5f, 0.f, 0.f}, log);
  SphereCollider* b = Ball("b", {-0.5f, 0.f, 0.f}, log);
  OneStep();
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 2u);
  a->SetEnabled(false);
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 1u);
  zone->SetEnabled(false);
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 0u);
  zone->SetEnabled(true);
  a->SetEnabled(true);
  OneStep();
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 2u);
  b->GetTransform().SetPosition({10.f, 0.f, 0.f});
  OneStep();  // b exits
  log.clear();
  DestroyImmediate(&b->GetGameObject());  // touches nothing now: the zone keeps its pair with a
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 1u);
  DestroyImmediate(&zone->GetGameObject());
  EXPECT_EQ(engine.Physics().TouchingPairCount(), 0u);
  OneStep();
  EXPECT_TRUE(log.empty());
}

// Components hear once awake, started or not, enabled or not; not before Awake.
TEST(Triggers, OnlyAwakeComponentsHear) {
  Engine engine;
  Log log;
  BoxCollider* zone = Zone("zone", Vec3(0.f), log);
  auto* disabled = zone->GetGameObject().AddComponent<Recorder>(log);
  disabled->SetEnabled(false);
  SphereCollider* ball = Ball("ball", Vec3(0.f), log);
  {
    BuildScope scope;  // holds Awake back for what is added inside it
    auto* asleep = ball->GetGameObject().AddComponent<Recorder>(log);
    engine.Physics().Step(Time::FixedDeltaTime());
    EXPECT_FALSE(asleep->Awoken());
  }
  const Recorder* zoneRecorder = zone->GetComponent<Recorder>();
  ASSERT_NE(zoneRecorder, nullptr);
  EXPECT_FALSE(zoneRecorder->Started());
  EXPECT_EQ(log, (Log{"zone enters ball", "zone enters ball", "ball enters zone"}));
}

// A random scene of turned, scaled boxes and spheres (some huge, some on
// layers that ignore each other): the hash, the brute-force pass and a naive
// check of every pair agree.
TEST(Triggers, SpatialHashAgreesWithBruteForce) {
  for (std::uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    Engine engine({.seed = seed});
    Physics::IgnoreLayerCollision(9, 10);
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) {
      GameObject* go = Spawn("c", Random::InsideUnitSphere() * 12.f);
      go->SetLayer(std::array{0, 9, 10}[static_cast<std::size_t>(Random::Range(0, 3))]);
      go->GetTransform().SetRotation(Euler(Random::InsideUnitSphere() * 180.f));
      go->GetTransform().SetLocalScale(Vec3(Random::Range(0.5f, 2.f), Random::Range(0.5f, 2.f), 1.f));
      Collider* c;
      if (Random::Value() < 0.5f)
        c = go->AddComponent<SphereCollider>(Random::Range(0.1f, 1.f));
      else
        c = go->AddComponent<BoxCollider>(
            Vec3(Random::Range(0.2f, 2.f), Random::Range(0.2f, 2.f), Random::Range(0.2f, 2.f)) *
            (i % 40 == 0 ? 10.f : 1.f));
      c->IsTrigger = Random::Value() < 0.5f;
      all.push_back(c);
    }
    std::vector<std::pair<Collider*, Collider*>> naive;
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        Collider* a = all[i];
        Collider* b = all[j];
        if ((a->IsTrigger || b->IsTrigger) && !Physics::GetIgnoreLayerCollision(a->Layer(), b->Layer()) &&
            a->Overlaps(*b))
          naive.emplace_back(a, b);
      }
    const auto hashed = engine.Physics().FindTriggerPairs(BroadPhaseMode::SpatialHash);
    EXPECT_GT(hashed.size(), 50u);
    EXPECT_EQ(hashed, engine.Physics().FindTriggerPairs(BroadPhaseMode::BruteForce));
    EXPECT_EQ(hashed, naive);
  }
}

// Keeps the pairs its object is in, as the events tell them.
class PairBook : public Component {
 public:
  explicit PairBook(std::set<std::pair<Collider*, Collider*>>& pairs) : _pairs(pairs) {}
  void OnTriggerEnter(Collider& other) override { _pairs.insert(Key(other)); }
  void OnTriggerExit(Collider& other) override { _pairs.erase(Key(other)); }

 private:
  std::pair<Collider*, Collider*> Key(Collider& other) {
    Collider* self = GetComponent<Collider>();
    return self->Serial() < other.Serial() ? std::pair{self, &other} : std::pair{&other, self};
  }
  std::set<std::pair<Collider*, Collider*>>& _pairs;
};

// A pass after a few colliders moved re-pairs only those; after many, all of them. Either
// way the events leave exactly the pairs a whole brute-force pass finds.
TEST(Triggers, PassesAfterFewOrManyMovesAgreeWithAWholePass) {
  for (const int movedPerStep : {1, 3, 60}) {
    SCOPED_TRACE(movedPerStep);
    Engine engine({.seed = 3});
    std::set<std::pair<Collider*, Collider*>> told;
    std::vector<GameObject*> all;
    for (int i = 0; i < 240; ++i) {
      GameObject* go = Spawn("c", Random::InsideUnitSphere() * 8.f);
      Collider* c = Random::Value() < 0.5f ? static_cast<Collider*>(go->AddComponent<SphereCollider>(0.8f))
                                           : go->AddComponent<BoxCollider>(Vec3(1.5f));
      c->IsTrigger = Random::Value() < 0.5f;
      go->AddComponent<PairBook>(told);
      all.push_back(go);
    }
    for (int step = 0; step < 30; ++step) {
      for (int k = 0; k < movedPerStep; ++k) {
        Transform& t = all[static_cast<std::size_t>(Random::Range(0, 240))]->GetTransform();
        t.SetPosition(t.Position() + Random::InsideUnitSphere() * 3.f);
      }
      OneStep();
      const auto whole = engine.Physics().FindTriggerPairs(BroadPhaseMode::BruteForce);
      ASSERT_EQ(told, std::set(whole.begin(), whole.end())) << "step " << step;
      EXPECT_EQ(engine.Physics().TouchingPairCount(), whole.size());
    }
    EXPECT_GT(told.size(), 20u);
  }
}

}  // namespace
}  // namespace eng
