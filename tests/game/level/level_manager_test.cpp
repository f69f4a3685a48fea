/*
 * Runs a LevelManager with scripted actions that write their role into a shared list, so a test
 * can read what was played and in which order. The first ending reported decides the level: later
 * wins or losses neither play an action nor change the result. An ending without an action still
 * counts but is logged. The last test covers the level events separately, from raising them with
 * no listener to ending a subscription.
 */
#include "game/level/LevelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/level/LevelEvents.h"

namespace mk {
namespace {

// Notes each play under its role in a shared script.
class ScriptedAction : public WorkAction {
 public:
  // Must point to a live list before the action plays, as it is used unchecked.
  std::vector<std::string>* script = nullptr;
  std::string role;
  void ActionPlay() override {
    script->push_back(role);
    ActionEnd();
  }
};

struct LevelManagerTest : ::testing::Test {
  LevelManagerTest() {
    manager = eng::CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    manager->levelStartAction = Action("start");
    manager->levelCompleteAction = Action("complete");
    manager->levelFailAction = Action("fail");
  }
  ScriptedAction* Action(std::string role) {
    auto* a = eng::CreateGameObject(role)->AddComponent<ScriptedAction>();
    a->script = &script;
    a->role = std::move(role);
    // The same action objects are given to several managers and played again in later cases, so
    // they have to outlast a play.
    a->otoDestroy = false;
    return a;
  }

  eng::Engine engine;
  eng::LogCapture log;
  std::vector<std::string> script;
  LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, TheFirstEndingWinsAndPlaysOnce) {
  struct Case {
    std::vector<bool> calls;  // true: LevelComplete, false: LevelFail
    std::vector<std::string> played;
    bool complete, fail;
  };
  const std::vector<Case> cases = {
      {{true, false}, {"complete"}, true, false},
      {{false, true}, {"fail"}, false, true},
      {{true, true}, {"complete"}, true, false},  // a second win pays nothing again
      {{false, false, true}, {"fail"}, false, true},
  };
  for (const Case& c : cases) {
    // An ending is final for its manager, so each case needs a new one; only the actions are
    // shared.
    LevelManager* fresh = eng::CreateGameObject("Next scene")->AddComponent<LevelManager>();
    fresh->levelCompleteAction = manager->levelCompleteAction;
    fresh->levelFailAction = manager->levelFailAction;
    script.clear();
    for (bool win : c.calls) win ? fresh->LevelComplete() : fresh->LevelFail();
    EXPECT_EQ(script, c.played);
    EXPECT_EQ(fresh->IsLevelComplete(), c.complete);
    EXPECT_EQ(fresh->IsLevelFail(), c.fail);
  }
}

TEST_F(LevelManagerTest, StartPlaysTheRegisteredStartAndNothingWithoutOne) {
  manager->LevelStart();
  EXPECT_EQ(script, std::vector<std::string>{"start"});
  manager->levelStartAction = nullptr;
  manager->LevelStart();
  EXPECT_EQ(script.size(), 1u);
  // A missing start action is passed over silently, unlike a missing ending action, which is
  // logged.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelManagerTest, AnEndingWithNoActionStillCountsAndIsLogged) {
  manager->levelCompleteAction = nullptr;
  manager->LevelComplete();
  EXPECT_TRUE(manager->IsLevelComplete());
  EXPECT_TRUE(log.Mentions("no complete action"));
  // The win was recorded although nothing played, so this loss comes too late.
  manager->LevelFail();
  EXPECT_FALSE(manager->IsLevelFail());
}

TEST(LevelEventsTest, RaisingWithNoSubscribersDoesNothingAndSubscribersHearUntilReset) {
  LevelEvents::OnLevelStart(0);
  LevelEvents::OnLevelComplete(0);
  LevelEvents::OnLevelFail(0);
  LevelEvents::OnWaveStart(0, 0);
  LevelEvents::OnWaveComplete(0, 0);

  // Declared before the subscriptions, whose callbacks write to it, so that it is destroyed after
  // them.
  std::vector<std::string> heard;
  eng::Subscription fail =
      LevelEvents::LevelFail.Subscribe([&](int id) { heard.push_back("fail " + std::to_string(id)); });
  eng::Subscription wave = LevelEvents::WaveComplete.Subscribe([&](int id, int waveId) {
    heard.push_back("wave " + std::to_string(id) + "." + std::to_string(waveId));
  });
  LevelEvents::OnLevelFail(4);
  LevelEvents::OnWaveComplete(4, 2);
  LevelEvents::OnWaveStart(4, 3);  // nobody listens to this one
  // Ends only this subscription, so level 5's failure is not heard and the list stays at two
  // entries.
  fail.Reset();
  LevelEvents::OnLevelFail(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"fail 4", "wave 4.2"}));
}

}  // namespace
}  // namespace mk
