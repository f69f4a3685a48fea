// The debug panel's buttons in the real game: registered at start-up, NextLevel
// moves on exactly one level and closes the panel, a level button builds that
// level fresh, DataClear starts over, PassTime moves the festival on, and the
// frame-time label is 2% of the screen's height.
#include <gtest/gtest.h>

#include "engine/debug/DebugOptions.h"
#include "engine/debug/DebugPanelState.h"
#include "engine/debug/ImmediateLabels.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/economy/TimeDataSO.h"
#include "game/level/LevelCollectorSO.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

struct DebugToolsFlow : ::testing::Test {
  GameHarness game;
  void SetUp() override {
    game.Start();
    eng::DebugPanelState::Shared().Show();
  }
  void TearDown() override { eng::DebugPanelState::Shared().Hide(); }
  int Progress(DataTypes key) {
    return std::stoi(game.Content().LevelData()->GetObjectData(key)->parameters.Value);
  }
  bool Press(const std::string& option) {
    const bool ran = eng::DebugOptions::Shared().Invoke(option);
    game.Frames(2);  // the scene is built again, then the level
    return ran;
  }
};

TEST_F(DebugToolsFlow, NextLevelAdvancesExactlyOneLevelAndClosesThePanel) {
  const auto& levels = game.Content().Levels()->levels;
  ASSERT_EQ(game.BuiltLevel(), levels[0]);
  ASSERT_TRUE(Press("NextLevel"));
  EXPECT_EQ(game.BuiltLevel(), levels[1]);
  EXPECT_EQ(Progress(DataTypes::Level), 1);
  EXPECT_EQ(Progress(DataTypes::LevelName), 2);
  EXPECT_FALSE(eng::DebugPanelState::Shared().Visible());
}

TEST_F(DebugToolsFlow, ALevelButtonBuildsThatLevelFreshAndPlaysItNext) {
  const auto& levels = game.Content().Levels()->levels;
  ASSERT_TRUE(Press("Level 4: " + levels[3]->Name()));
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[3]);
  EXPECT_EQ(Progress(DataTypes::Level), 3);
  EXPECT_EQ(Progress(DataTypes::LevelName), 4);
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
  game.Restart();  // and it is the one the game goes on with
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[3]);
}

TEST_F(DebugToolsFlow, DataClearRemovesEverySaveAndStartsOver) {
  Press("NextLevel");
  BaseData* coin = game.Content().Db().Find<BaseData>("Coin");
  coin->SetUpdate("500");
  ASSERT_TRUE(Press("DataClear"));
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[0]);
  EXPECT_EQ(coin->parameters.Value, "100");
  EXPECT_TRUE(game.Logged("All Files Removed!"));
}

TEST_F(DebugToolsFlow, PassTimeMovesTheFestivalOnByItsStep) {
  game.Frames(1);
  auto* festival = dynamic_cast<TimeDataSO*>(game.Content().Db().Find<GameDataSO>("HarvestFestival"));
  ASSERT_NE(festival, nullptr);
  const std::int64_t start = festival->GetTimeData().eventStartSinceEpoch;
  ASSERT_TRUE(Press("PassTime: HarvestFestival"));
  EXPECT_EQ(festival->GetTimeData().eventStartSinceEpoch, start - festival->srPassSeconds / 60 * 60);
  EXPECT_LT(festival->times.RemainingTimeSpan, std::chrono::seconds(festival->eventTotalSeconds - 3000));
}

TEST_F(DebugToolsFlow, TheFrameTimeLabelShowsFromThePanelAtTwoPercentOfTheScreen) {
  eng::ImmediateLabels::Shared().SetScreenSize({1080.f, 1920.f});
  game.Frames(1);
  EXPECT_TRUE(eng::ImmediateLabels::Shared().Labels().empty());
  ASSERT_TRUE(Press("FpsDisplay"));
  const auto labels = eng::ImmediateLabels::Shared().Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].FontSize, 38);
  EXPECT_EQ(labels[0].Rect.Height, 38.f);
  EXPECT_EQ(labels[0].Text, "16.7 ms (60 fps)");
  Press("FpsDisplay");
  EXPECT_TRUE(eng::ImmediateLabels::Shared().Labels().empty());
  eng::ImmediateLabels::Shared().SetScreenSize({0.f, 0.f});
}

}  // namespace
}  // namespace mk
