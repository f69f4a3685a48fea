// The reports of a played session: the game's start once, each level's start
// and its win, nothing more across a scene reload; with the settings'
// analytics switch off (kept at once and across a restart) nothing at all.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/DataTrackManager.h"
#include "game/data/BaseData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelManager.h"
#include "tests/game/analytics/AnalyticsRecorder.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

TEST(AnalyticsFlow, APlayedSessionReportsItsStartLevelsAndWinOnce) {
  test::AnalyticsRecorder recorder;
  GameHarness game;
  game.Start();
  game.Seconds(1.f);
  LevelManager::Instance()->LevelComplete();
  game.Seconds(2.f);  // the board clears, the complete screen opens
  LevelDataManager::Instance()->GoNextLevel();
  game.Frames(2);
  ASSERT_EQ(recorder.reports.size(), 4u);
  EXPECT_EQ(recorder.reports[0], DataTrackManager::GameStartReport());
  EXPECT_EQ(recorder.reports[1], DataTrackManager::LevelStartReport(0));
  EXPECT_EQ(recorder.reports[2], DataTrackManager::LevelCompleteReport(0));
  EXPECT_EQ(recorder.reports[3], DataTrackManager::LevelStartReport(1));
}

TEST(AnalyticsFlow, TheSettingsSwitchTurnsReportsOffAtOnceAndForLater) {
  test::AnalyticsRecorder recorder;
  GameHarness game;
  game.Start();
  game.Seconds(1.f);
  for (const char* name : {"SettingsButton", "AnalyticsToggle"}) {
    eng::GameObject* go = eng::World::Current().Find(name);
    ASSERT_NE(go, nullptr) << name;
    game.Session().Tap(GameSession::CentreOf(*go->GetComponent<eng::RectTransform>()));
    game.Frames(1);
  }
  EXPECT_EQ(game.Content().Db().Find<BaseData>("Analytics")->parameters.Value, "False");
  recorder.reports.clear();
  LevelEvents::OnWaveStart(0, 1);
  LevelEvents::OnLevelFail(0);
  game.Restart();
  game.Seconds(1.f);
  EXPECT_TRUE(recorder.reports.empty());
}

}  // namespace
}  // namespace mk
