// Tower-defence levels from the player's side: towers dragged from the timer
// slots start the wave; enemies spawn group by group, die to turrets or
// reach the barn; the base failing or the last wave decides the level.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/DataTrackManager.h"
#include "game/defense/BaseDamage.h"
#include "game/defense/EnemyPathFollower.h"
#include "game/defense/WaveScreens.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/ui/GameTimeButton.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/LevelFailUi.h"
#include "game/ui/UIEvents.h"
#include "tests/game/analytics/AnalyticsRecorder.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

using defense::Int;
using defense::PackWriter;
using defense::Value;

// Spawned enemies, by name, with the game time each appeared.
struct SpawnLog {
  std::vector<std::pair<std::string, double>> spawns;
  eng::Ref<Unit> last;
  // Subscribes while the log is being built, so the game must already be started and WaveManager
  // present. The handler holds this log's address, so a log must stay where it was made. Declared
  // last, the subscription is destroyed before the fields it writes to.
  eng::Subscription spawned = WaveManager::Instance()->EnemySpawned.Subscribe([this](Unit* u) {
    spawns.emplace_back(u->GetGameObject().Name(), eng::Time::Seconds());
    last = u;
  });
};

void RunWatching(GameHarness& game, float seconds, SpawnLog&) { game.Seconds(seconds); }

// The wave steps the game reported, as their JSON lines.
std::vector<std::string> WaveSteps(const test::AnalyticsRecorder& analytics) {
  std::vector<std::string> steps;
  // Keeps the reports in the order they came. As compact JSON text, whole lists can be compared,
  // so an extra, missing or swapped step fails the test.
  for (const eng::AnalyticsReport& r : analytics.reports)
    if (r.call == "level_step") steps.push_back(eng::DumpCompact(r.ToJson()));
  return steps;
}

TEST(TowerDefenceFlow, PlacingTheGrantedTowersStartsTheWave) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  int waveStarts = 0;
  // The handler writes to waveStarts by reference, so the counter is declared first and outlives
  // the subscription. Level and wave are checked inside it, at the moment of the event.
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int level, int wave) {
    ++waveStarts;
    EXPECT_EQ(level, game.Session().LevelId("Defense_002"));
    EXPECT_EQ(wave, 0);
  });
  ASSERT_TRUE(WaveStartUI::Instance()->IsOpen());
  EXPECT_EQ(PlacementSlotController::Instance()->MaxPlaceAmount(), 3);
  EXPECT_EQ(Int(game, "PlaceCount"), 3);
  // Two of the three granted towers leave a count of 1, and the wave must still wait; the third,
  // placed below, starts it.
  EXPECT_EQ(defense::PlaceOnCells(game, {{-2, 1}, {2, 1}}), 2);
  EXPECT_EQ(Int(game, "PlaceCount"), 1);
  EXPECT_EQ(waveStarts, 0);
  // The log and the recorder are set up before the last tower goes down, because that placement
  // raises the events they have to catch.
  SpawnLog log;
  test::AnalyticsRecorder analytics;
  EXPECT_EQ(defense::PlaceOnCells(game, {{2, 3}}), 1);
  game.Frames(5);
  EXPECT_EQ(waveStarts, 1);
  const int level = game.Session().LevelId("Defense_002");
  EXPECT_EQ(WaveSteps(analytics),
            std::vector<std::string>{eng::DumpCompact(DataTrackManager::WaveStartReport(level, 0).ToJson())})
      << "the wave's start is reported with the level and the wave";
  EXPECT_FALSE(WaveStartUI::Instance()->IsOpen());
  EXPECT_TRUE(WaveComingAlertUI::Instance()->IsOpen());
  EXPECT_FALSE(PlacementSlotController::Instance()->IsActive());
  game.Seconds(2.5f);
  EXPECT_FALSE(WaveComingAlertUI::Instance()->IsOpen());
  EXPECT_GE(log.spawns.size(), 2u);
}

TEST(TowerDefenceFlow, AWaveOfTwoGroupsSpawnsInOrderAndWaitsUnderAPopup) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  PackWriter w;
  // Each entry is a name, a count and the wait after each enemy; the number closing a group is the
  // pause after it. The Raccoon is due 1 + 1 + 3 + 2 = 7 seconds after the first spawn, well
  // inside the 9.5 watched.
  w.Wave(game, {{{{"Fox", 2, 1.f}, {"Badger", 1, 3.f}}, 2.f}, {{{"Raccoon", 1, 0.5f}}, 0.f}});
  WaveManager* waves = WaveManager::Instance();
  waves->SetWavePack(w.pack.get());
  SpawnLog log;
  waves->WaveStart();
  RunWatching(game, 9.5f, log);
  ASSERT_EQ(log.spawns.size(), 4u);
  // The first group in any order; after each enemy its own wait, after the group its pause too.
  for (std::size_t i = 0; i + 1 < log.spawns.size(); ++i) {
    const std::string& kind = log.spawns[i].first;
    // Index 2 is the last of the first group's three enemies, so the pause of 2 is added there. In
    // the order Fox, Badger, Fox the gaps are 1, 3 and 1 + 2 = 3 seconds.
    const double wait = (kind == "Fox" ? 1.0 : kind == "Badger" ? 3.0 : 0.5) + (i == 2 ? 2.0 : 0.0);
    // The tolerance is 0.025 seconds, one and a half frames at 60 a second, since a spawn can only
    // land on a frame.
    EXPECT_NEAR(log.spawns[i + 1].second - log.spawns[i].second, wait, 1.5 / 60) << i << " " << kind;
  }
  EXPECT_EQ(log.spawns[3].first, "Raccoon");

  // A second wave under a popup: nothing spawns and walkers stand still until it closes.
  PackWriter w2;
  w2.Wave(game, {{{{"Fox", 3, 1.f}}, 0.f}});
  waves->SetWavePack(w2.pack.get());
  SpawnLog paused;
  waves->WaveStart();
  // Half a second is enough for the first Fox but not for the second, due a full second after it.
  RunWatching(game, 0.5f, paused);
  ASSERT_EQ(paused.spawns.size(), 1u);
  UIEvents::OnPopupActive(true);
  ASSERT_TRUE(paused.last);
  eng::Transform* walker = &paused.last->GetTransform();
  // A copy, not a reference, so it keeps the old place while the walker's own position changes.
  const eng::Vec3 stood = walker->Position();
  // Four seconds would bring both remaining Foxes if the popup didn't hold the wave.
  RunWatching(game, 4.f, paused);
  EXPECT_EQ(paused.spawns.size(), 1u);
  EXPECT_EQ(walker->Position(), stood);
  EXPECT_TRUE(walker->GetGameObject().GetComponent<EnemyPathFollower>()->IsPaused());
  UIEvents::OnPopupActive(false);
  // One wait of 1 second plus a small margin: the held Fox appears, while the third needs another
  // full wait, so the count is exactly 2.
  RunWatching(game, 1.05f, paused);
  EXPECT_EQ(paused.spawns.size(), 2u) << "the held entry comes within one wait";
  EXPECT_NE(walker->Position(), stood);
}

TEST(TowerDefenceFlow, ATurretKillsAndTheWaveCompletesThroughDeathsAndBaseHitsTogether) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  ASSERT_EQ(defense::PlaceOnCells(game, {{-2, 0}, {-2, 2}, {-2, 4}}), 3);
  // Two waves are needed: finishing the last one completes the level, and this test is after the
  // wave-complete path.
  PackWriter w;
  // Foxes the archers on the left meet first; armoured badgers on the right mostly get through.
  w.Wave(game, {{{{"Fox", 2, 0.6f}, {"Badger", 3, 0.6f}}, 0.f}}).Wave(game, {{{{"Fox", 1, 0.f}}, 0.f}});
  WaveManager* waves = WaveManager::Instance();
  waves->SetWavePack(w.pack.get());
  game.Seconds(3.f);  // the level's own wave comes and goes first
  // Drops the lines of the level's own wave, so the "Wave Completed!" awaited below can only come
  // from the wave started here. Wave and health are then set again, as that earlier wave may have
  // changed them.
  game.ClearLog();
  Value(game, "Wave").CleanAndUpdate("0");
  Value(game, "BaseHealth").CleanAndUpdate("5");
  test::AnalyticsRecorder analytics;
  waves->WaveStart();
  // Steps one frame at a time, for at most 3600 frames, and stops on the completion itself. The
  // checks that follow thus see the state before the banner moves on to the next wave.
  for (int i = 0; i < 60 * 60 && !game.Logged("Wave Completed!"); ++i) game.Frames(1);
  ASSERT_TRUE(game.Logged("Wave Completed!"));
  const int level = game.Session().LevelId("Defense_002");
  EXPECT_EQ(
      WaveSteps(analytics),
      (std::vector<std::string>{eng::DumpCompact(DataTrackManager::WaveStartReport(level, 0).ToJson()),
                                eng::DumpCompact(DataTrackManager::WaveCompleteReport(level, 0).ToJson())}));
  EXPECT_EQ(game.CountLogged("Wave Completed!"), 1);
  const int killed = Int(game, "WaveEnemyKill");
  EXPECT_EQ(Int(game, "WaveEnemy"), 5);
  EXPECT_GE(killed, 1) << "the turrets killed";
  EXPECT_EQ(killed, 5) << "enemies at the base count as killed too";
  EXPECT_LT(Int(game, "BaseHealth"), 5) << "and some reached the base";
  EXPECT_TRUE(WaveClearedUI::Instance()->IsOpen());
  game.Seconds(2.1f);
  EXPECT_EQ(Int(game, "Wave"), 1) << "the banner advanced the wave";
  EXPECT_TRUE(WaveStartUI::Instance()->IsOpen()) << "and opened the next placement phase";
}

TEST(TowerDefenceFlow, ThreeEnemiesThroughABaseOfHealthThreeFailTheLevelOnce) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  Value(game, "BaseHealth").CleanAndUpdate("3");
  int fails = 0;
  eng::Subscription s = LevelDataManager::FailScreenRequested.Subscribe([&] { ++fails; });
  PackWriter w;
  // Four Foxes against a health of 3: the third hit fails the level and the fourth arrives
  // afterwards. It is also the pack's only wave, so its end would complete the level if the
  // failure didn't stand.
  w.Wave(game, {{{{"Fox", 4, 0.4f}}, 0.f}});
  WaveManager::Instance()->SetWavePack(w.pack.get());
  WaveManager::Instance()->WaveStart();
  game.Seconds(25.f);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(LevelManager::Instance()->IsLevelFail());
  EXPECT_FALSE(LevelManager::Instance()->IsLevelComplete())
      << "the fourth death ends the wave, not the level";
  EXPECT_TRUE(LevelFailUi::Instance()->IsOpen());
}

TEST(TowerDefenceFlow, AFailedLevelResumesAtWaveZeroWithAFullBaseAfterTheAppClosedOnTheFailScreen) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  // Wave 1 is the second wave of the pack below, and with a health of 1 its single Fox is enough
  // to fail the level. No towers are placed to stop it.
  Value(game, "Wave").CleanAndUpdate("1");
  Value(game, "BaseHealth").CleanAndUpdate("1");
  PackWriter w;
  w.Wave(game, {{{{"Fox", 1, 0.f}}, 0.f}}).Wave(game, {{{{"Fox", 1, 0.f}}, 0.f}});
  WaveManager::Instance()->SetWavePack(w.pack.get());
  WaveManager::Instance()->WaveStart();
  game.Seconds(15.f);
  ASSERT_TRUE(LevelFailUi::Instance()->IsOpen());
  game.Restart();  // closed on the fail screen
  ASSERT_EQ(game.BuiltLevel()->Name(), "Defense_002");
  // Both values differ from those set before the failure, 1 and 1, so the restart can't pass by
  // simply loading them back.
  EXPECT_EQ(Int(game, "Wave"), 0);
  EXPECT_EQ(Int(game, "BaseHealth"), 5);
  game.Seconds(1.2f);
  EXPECT_TRUE(WaveStartUI::Instance()->IsOpen());
  EXPECT_EQ(PlacementSlotController::Instance()->MaxPlaceAmount(), 3) << "wave 0's towers";
}

TEST(TowerDefenceFlow, TheLastWaveCompletesTheLevelAndTheNextKeepsTheBasesHealth) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  int waveEnds = 0;
  eng::Subscription s = LevelEvents::WaveComplete.Subscribe([&](int, int) { ++waveEnds; });
  Value(game, "BaseHealth").CleanAndUpdate("3");
  // Starts at index 1 of a two-wave pack, which makes this the last wave. Its one Fox reaches the
  // base and takes the health from 3 to 2, so the level is won with a damaged base.
  Value(game, "Wave").CleanAndUpdate("1");
  PackWriter w;
  w.Wave(game, {{{{"Fox", 1, 0.f}}, 0.f}}).Wave(game, {{{{"Fox", 1, 0.f}}, 0.f}});
  WaveManager::Instance()->SetWavePack(w.pack.get());
  WaveManager::Instance()->WaveStart();
  game.Seconds(15.f);
  EXPECT_TRUE(game.Logged("Level Completed!"));
  EXPECT_EQ(waveEnds, 0) << "the last wave raises no wave-complete event";
  EXPECT_TRUE(LevelManager::Instance()->IsLevelComplete());
  EXPECT_EQ(Int(game, "Wave"), 0) << "back to its design value";
  ASSERT_NE(LevelCompleteUi::Instance(), nullptr);
  EXPECT_TRUE(LevelCompleteUi::Instance()->IsOpen());
  EXPECT_EQ(Int(game, "BaseHealth"), 2);
  defense::StartDefenseLevel(game, "Defense_003");
  EXPECT_EQ(Int(game, "BaseHealth"), 2) << "a base above 0 keeps its health into the next level";
  // The test's own pack was set earlier, so this match shows that the new level has put its own in
  // place.
  EXPECT_EQ(WaveManager::Instance()->levelWavePack, game.BuiltLevel()->wavePack) << "its start action ran";
}

}  // namespace
}  // namespace mk

namespace mk {
namespace {

TEST(TowerDefenceFlow, TheSpeedButtonOnTheWaveLineDoublesThePaceAndBack) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  GameTimeButton* speed = eng::FindObjectOfType<GameTimeButton>();
  ASSERT_NE(speed, nullptr) << "the wave line holds the speed button";
  // Taken once and used for both taps, so the button has to stay in the same place after the speed
  // changes.
  const eng::Vec2 at = GameSession::CentreOf(*speed->GetGameObject().GetComponent<eng::RectTransform>());
  game.Session().Tap(at);
  game.Frames(2);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 2.f);
  game.Session().Tap(at);
  game.Frames(2);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.f);
}

}  // namespace
}  // namespace mk
