// Goals counted from the item-event hub: only the goal's kind and type count,
// progress past the amount still adds, the level completes once when every
// goal is met, and a timed level's countdown follows from the goals.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/data/CellData.h"
#include "game/economy/LevelMissionController.h"
#include "game/economy/LevelTimer.h"
#include "game/economy/MissionEventListener.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelManager.h"

namespace mk {
namespace {

// Progress is held in the record itself, so a test reads the count straight from data.value. Only
// the item's address is kept, and the item must outlive the goal.
MissionData Goal(const PrefabData* item, MissionType type, int amount) {
  MissionData m;
  m.data.prefabData = item;
  m.data.saveInPrefabData = false;  // as the board data holds it
  m.missionType = type;
  m.missionAmount = amount;
  return m;
}

// The statics of LevelCreateManager outlive a test, and the timed test below writes level settings
// into them, so they are reset on both sides.
struct LevelMissionTest : ::testing::Test {
  LevelMissionTest() { LevelCreateManager::ResetStatics(); }
  ~LevelMissionTest() override { LevelCreateManager::ResetStatics(); }

  // Declared before missions, because members are built in order and the controller's object is
  // created in this engine's world.
  eng::Engine engine;
  eng::LogCapture log;
  CellData crate{"Crate"}, hay{"HayBale"}, stone{"Stone"};
  LevelMissionController* missions =
      eng::CreateGameObject("Missions")->AddComponent<LevelMissionController>();
};

TEST_F(LevelMissionTest, OnlyTheGoalsKindAndTypeCountAndTheLevelCompletesOnceAllAreMet) {
  // The controller counts in this very vector, not in a copy, so it has to stay alive while events
  // are raised.
  std::vector<MissionData> goals = {
      Goal(&crate, MissionType::Collect, 2), Goal(&hay, MissionType::Sell, 1),
      Goal(&crate, MissionType::Collect, 9)};  // a second crate goal: shown only
  missions->SetLevelMission(goals);

  MissionEventListener::OnItemCollected(&hay, nullptr);  // hay counts only when sold
  MissionEventListener::OnItemUse(&crate, nullptr);      // crates only when collected
  MissionEventListener::OnItemCollected(&stone, nullptr);
  EXPECT_EQ(goals[0].data.value, 0);
  EXPECT_EQ(goals[1].data.value, 0);

  MissionEventListener::OnItemCollected(&crate, nullptr);
  MissionEventListener::OnItemCollected(&crate, nullptr);
  MissionEventListener::OnItemCollected(&crate, nullptr);  // past the amount still adds
  EXPECT_EQ(goals[0].data.value, 3);
  EXPECT_EQ(goals[2].data.value, 0) << "the duplicate is not counted";
  // Crates stand at 3 of 2, but hay is still at 0 of 1, so one open goal holds the level back.
  EXPECT_FALSE(LevelManager::Instance()->IsLevelComplete());

  // Hay reaches 1 of 1 and completes the level, although the duplicate still shows 0 of 9.
  MissionEventListener::OnItemSold(&hay, nullptr);
  EXPECT_TRUE(LevelManager::Instance()->IsLevelComplete());
  // Events after completion still add, taking hay from 1 to 2, but the completion line is not
  // logged again.
  MissionEventListener::OnItemSold(&hay, nullptr);
  MissionEventListener::OnItemCollected(&crate, nullptr);
  EXPECT_EQ(log.Count("All Missions Done!"), 1);
  EXPECT_EQ(goals[1].data.value, 2);
}

TEST_F(LevelMissionTest, ADisabledControllerCountsNothing) {
  std::vector<MissionData> goals = {Goal(&crate, MissionType::Collect, 5)};
  missions->SetLevelMission(goals);
  // An event raised while disabled is dropped, not kept for later: after enabling, one more crate
  // gives 1, not 2.
  missions->SetEnabled(false);
  MissionEventListener::OnItemCollected(&crate, nullptr);
  EXPECT_EQ(goals[0].data.value, 0);
  missions->SetEnabled(true);
  MissionEventListener::OnItemCollected(&crate, nullptr);
  EXPECT_EQ(goals[0].data.value, 1);
}

TEST_F(LevelMissionTest, ATimedLevelGetsItsTimeFromTheGoalsAndAnEmptyListSetsNothing) {
  auto* timer = eng::CreateGameObject("Timer")->AddComponent<LevelTimer>();
  timer->timerText = eng::CreateGameObject("TimeText")->AddComponent<eng::Text>();
  LevelSettings settings;
  settings.isHaveTimer = true;
  settings.extraPlayTimeSecond = 5;
  // The settings have to be in place before SetLevelMission, which works out the time from them.
  LevelCreateManager::SetLevelSettings(settings);

  std::vector<MissionData> none;
  missions->SetLevelMission(none);
  EXPECT_EQ(timer->currentTimeSec, 0.f);
  EXPECT_EQ(timer->timerText->Value, "");

  // The counted amounts are 10 + 6 = 16, which with 5 extra seconds give 57. The third goal's 40
  // would have made it far longer.
  std::vector<MissionData> goals = {Goal(&crate, MissionType::Collect, 10),
                                    Goal(&hay, MissionType::Collect, 6),
                                    Goal(&crate, MissionType::Collect, 40)};  // the duplicate adds no time
  missions->SetLevelMission(goals);
  EXPECT_FLOAT_EQ(timer->totalTimeSec, 57.f);
  EXPECT_EQ(timer->timerText->Value, "00:57");
  EXPECT_FALSE(timer->isActive) << "it runs once the intro has gone";
}

}  // namespace
}  // namespace mk
