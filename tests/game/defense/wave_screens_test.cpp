// The wave screens' own rules: an alert shown twice starts one wave, the
// countdown reads 5 4 3 2 1 before the alert, and a base found empty at the
// start of a level is refilled; the standalone spawner's bursts.
#include <gtest/gtest.h>

#include "game/defense/EnemyPathFollower.h"
#include "game/defense/EnemySpawnManager.h"
#include "game/defense/EnemyUnit.h"
#include "game/defense/TowerDefenceActions.h"
#include "game/defense/WaveScreens.h"
#include "game/level/LevelEvents.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

// Both screens must tolerate a repeated Show. The placement screen keeps its limit unchanged, and
// the alert neither starts a second wave nor stays open longer.
TEST(WaveScreens, TheAlertStartsOneWaveAndThePlacementScreenOpensOnce) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  int waveStarts = 0;
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
  // Read before the extra Show, so that a second opening which altered the limit would be noticed.
  const int limit = PlacementSlotController::Instance()->MaxPlaceAmount();
  WaveStartUI::Instance()->Show();  // already open: nothing
  EXPECT_EQ(PlacementSlotController::Instance()->MaxPlaceAmount(), limit);
  WaveComingAlertUI::Instance()->Show();
  game.Seconds(1.f);
  WaveComingAlertUI::Instance()->Show();
  EXPECT_EQ(waveStarts, 1);
  // This is 2.1 s after the first Show but only 1.1 s after the second. The alert being closed
  // proves that the repeat did not restart its timer.
  game.Seconds(1.1f);
  EXPECT_FALSE(WaveComingAlertUI::Instance()->IsOpen()) << "it hides 2 s after it showed";
}

// The stored wave counts from zero, so a value of "1" is displayed as "WAVE 2". The countdown
// closes itself and leads to the wave start without any further call.
TEST(WaveScreens, TheCountdownReadsFiveToOneThenTheAlertStartsTheWave) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  defense::Value(game, "Wave").CleanAndUpdate("1");
  int waveStarts = 0;
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
  WaveComingUi* countdown = WaveComingUi::Instance();
  countdown->Show();
  EXPECT_EQ(countdown->waveCount->Value, "WAVE 2");
  std::vector<std::string> shown;
  // Polls once per frame and stops as soon as the wave starts. The limit of 420 frames, 7 s at 60
  // per second, leaves room for the five-second countdown and ends the test if no wave comes.
  for (int i = 0; i < 60 * 7 && waveStarts == 0; ++i) {
    game.Frames(1);
    // Records a text only when it changes, so each number appears once however many frames it
    // stays up. The empty check must come first, because back() on an empty vector is undefined.
    if (shown.empty() || shown.back() != countdown->timeCount->Value)
      shown.push_back(countdown->timeCount->Value);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(waveStarts, 1);
  EXPECT_FALSE(countdown->IsOpen());
}

// A base that still has points is left alone, even below its total: 2 of 5 stays 2. An empty one
// takes its total, and if that is zero too it gets 1, so the level can't begin already lost.
TEST(TowerDefenceStart, AnEmptyBaseIsRefilledToItsTotalOrToOne) {
  struct Case {
    const char *value, *total, *after;
  };
  for (const Case c : {Case{"0", "5", "5"}, Case{"0", "0", "1"}, Case{"2", "5", "2"}}) {
    SCOPED_TRACE(std::string(c.value) + "/" + c.total);
    // A new game for each row keeps the values of one from reaching the next.
    GameHarness game;
    game.Start();
    BaseData& health = defense::Value(game, "BaseHealth");
    health.CleanAndUpdate(c.value);
    health.SetTotalValue(c.total);
    RefillWhenEmpty(health);
    EXPECT_EQ(health.parameters.Value, c.after);
  }
}

// spawnAmount counts the bursts still to come and drops by one with each. Starting at 2 it reads 1
// after 1 s, still 1 at 2.9 s, and 0 at 3.1 s, just past the 3 s interval.
TEST(EnemySpawnManager, BurstsOfWalkingEnemiesUntilItsBurstsRunOut) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  auto* spawner = eng::CreateGameObject("Spawner")->AddComponent<EnemySpawnManager>();
  spawner->enemyData = {defense::Entry(game, "Fox")};
  // Borrows the level's own paths, so the spawned enemies have a route to walk.
  for (const eng::Ref<eng::PathCreator>& path : WaveManager::Instance()->PathOrder())
    spawner->paths.push_back(path);
  spawner->spawnTimer = 3.f;
  spawner->spawnAmount = 2;
  game.Seconds(1.f);
  auto* enemy = eng::FindObjectOfType<EnemyUnit>();
  ASSERT_NE(enemy, nullptr) << "the first burst comes at once";
  EXPECT_TRUE(enemy->_pathFollower->Enabled()) << "its enemies walk";
  EXPECT_GT(enemy->_pathFollower->DistanceTravelled(), 0.f);
  EXPECT_EQ(spawner->spawnAmount, 1);
  // The next burst comes spawnTimer seconds after the first, in game time.
  game.Seconds(1.9f);
  EXPECT_EQ(spawner->spawnAmount, 1);
  game.Seconds(0.2f);
  EXPECT_EQ(spawner->spawnAmount, 0);
  // These enemies bypass the wave manager, so they must not affect its count of living ones.
  EXPECT_EQ(WaveManager::Instance()->AliveEnemies(), 0) << "no wave counts them";
}

}  // namespace
}  // namespace mk
