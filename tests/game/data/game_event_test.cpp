// Game events: who hears a raise, in which order, and the trigger that raises on the player.
#include "game/data/GameEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "game/data/GameEventListener.h"
#include "game/data/GameEventTrigger.h"

namespace mk {
namespace {

// Member order matters here. Members are destroyed in reverse, so the subscriptions go first, then
// the engine, and the event last.
class GameEvents : public ::testing::Test {
 protected:
  // A listener answering the event by appending its name to `heard`.
  GameEventListener* Listener(const std::string& name) {
    // A listener registers itself for the events in its list when it is enabled, so the list is
    // filled while this scope is still open.
    eng::BuildScope scope;
    auto* listener = eng::CreateGameObject(name)->AddComponent<GameEventListener>();
    listener->eventData.push_back({&event, {}});
    listener->eventData.back().response.resize(1);
    // The name is captured by copy because the handler outlives this call.
    _subs.push_back(listener->eventData.back().response[0].Subscribe([this, name] { heard += name; }));
    return listener;
  }

  GameEvent event{"WaveAnnounced"};  // an asset: it outlives the scene's objects
  eng::Engine engine{eng::EngineOptions{.seed = 5}};
  std::string heard;

 private:
  std::vector<eng::Subscription> _subs;
};

TEST_F(GameEvents, ARaiseCallsListenersLastToFirstAndOneRegisteredTwiceTwice) {
  GameEventListener* a = Listener("A");
  Listener("B");
  Listener("C");
  // The list is now A, B, C, A. Walked from the end it gives "ACBA": unlike the listeners of a
  // saved value, a second registration counts.
  event.RegisterListener(a);
  event.Raise();
  EXPECT_EQ(heard, "ACBA");

  heard.clear();
  event.UnregisterListener(a);  // the first occurrence only: B, C, A are left
  event.Raise();
  EXPECT_EQ(heard, "ACB");

  heard.clear();
  // Deactivating the object takes out its remaining registration, leaving B and C.
  a->GetGameObject().SetActive(false);
  event.Raise();
  EXPECT_EQ(heard, "CB");
}

TEST_F(GameEvents, AListenerLeavingDuringARaiseSkipsNoOne) {
  Listener("A");
  GameEventListener* b = Listener("B");
  Listener("C");
  // A second handler on B's response switches B off in the middle of the raise. B's name is still
  // heard, and A, whose turn comes after, must not be passed over.
  eng::Subscription leave = b->eventData[0].response[0].Subscribe([b] { b->SetEnabled(false); });
  event.Raise();
  EXPECT_EQ(heard, "CBA");
  EXPECT_EQ(event.ListenerCount(), 2);
}

TEST_F(GameEvents, AnEventListedTwiceByOneListenerAnswersOnceThroughItsFirstEntry) {
  auto* listener = eng::CreateGameObject("Twice")->AddComponent<GameEventListener>();
  // Switched off while its list is filled, so that enabling it below registers with both entries
  // in place.
  listener->SetEnabled(false);
  listener->eventData.resize(2);
  for (auto& entry : listener->eventData) {
    entry.event = &event;
    entry.response.resize(1);
  }
  int runs = 0;
  eng::Subscription first = listener->eventData[0].response[0].Subscribe([&] { ++runs; });
  // Adds 10 so the sum tells the cases apart: 1 means the first entry only, 10 the second only, 11
  // both, and 2 the first one twice.
  eng::Subscription second = listener->eventData[1].response[0].Subscribe([&] { runs += 10; });
  listener->SetEnabled(true);
  event.Raise();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(event.ListenerCount(), 1);
  listener->SetEnabled(false);
  EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(GameEvents, ATriggerRunsItsEventsForThePlayerOnly) {
  eng::GameObject* zone = eng::CreateGameObject("Zone");
  zone->AddComponent<eng::BoxCollider>(eng::Vec3(2.f))->IsTrigger = true;
  auto* trigger = zone->AddComponent<GameEventTrigger>();
  int runs = 0;
  eng::Subscription sub = trigger->OnEvent().Subscribe([&] { ++runs; });
  // Both bodies are built alike and differ only in name and tag, so the tag decides who sets off
  // the trigger.
  for (const char* tag : {"Player", "Enemy"}) {
    eng::GameObject* body = eng::CreateGameObject(tag);
    body->SetTag(tag);
    body->AddComponent<eng::SphereCollider>(0.5f);
  }
  // Several physics steps pass with nothing moving the bodies, so a count of 1 also shows that
  // staying in the zone does not raise again.
  engine.RunFrames(3, eng::Time::FixedDeltaTime());
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace mk
