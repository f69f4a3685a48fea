// The level screens in the real game started headless: the progress bar's
// layout by goal count, the goal intro and when it hands over to the timer,
// and the complete screen's reward lines, continue button and title.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabData.h"
#include "game/economy/LevelTimer.h"
#include "game/ui/GoalTargetUi.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/LevelProgressUi.h"
#include "game/ui/MoveableUi.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

// Plays the level of that id (0 is the first) from a fresh start.
void StartAtLevel(GameHarness& game, int id) {
  game.Start();
  game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate(std::to_string(id));
  game.Restart();
}

bool Shown(const eng::Ref<MissionProgressWriter>& bar) { return bar && bar->GetGameObject().ActiveSelf(); }

TEST(LevelScreens, OneGoalUsesTheSingleBarAndSeveralUseTheRowFromBarOne) {
  GameHarness game;
  game.Start();  // level 1: one goal
  {
    const auto& ui = LevelProgressUi::Instance()->uiElements;
    ASSERT_EQ(ui.progressBar.size(), 4u) << "one more than the three goals of the longest list";
    EXPECT_TRUE(Shown(ui.progressBar[0]));
    EXPECT_FALSE(ui.moreMissionParent->ActiveSelf());
    EXPECT_EQ(ui.progressBar[0]->uiElements.progressTmp->Value, "0/10");
  }
  game.Quit();

  StartAtLevel(game, 1);  // level 2: hay and crates
  const auto& ui = LevelProgressUi::Instance()->uiElements;
  EXPECT_FALSE(Shown(ui.progressBar[0]));
  EXPECT_TRUE(ui.moreMissionParent->ActiveSelf());
  EXPECT_TRUE(Shown(ui.progressBar[1]));
  EXPECT_TRUE(Shown(ui.progressBar[2]));
  EXPECT_FALSE(Shown(ui.progressBar[3]));
  EXPECT_EQ(ui.progressBar[1]->uiElements.progressTmp->Value, "0/10");
  EXPECT_EQ(ui.progressBar[2]->uiElements.progressTmp->Value, "0/6");
}

TEST(LevelScreens, TheIntroListsTheGoalsAndTheTimeAndStartsTheTimerOnlyOnceItHasSlidOut) {
  GameHarness game;
  StartAtLevel(game, 2);  // level 3: stone, hay, every crate; timed
  const double built = eng::Time::Seconds();
  GoalTargetUi* intro = GoalTargetUi::Instance();
  ASSERT_TRUE(intro->IsOpen());
  std::vector<std::string> rows;
  for (const eng::Ref<GoalTarget>& row : intro->uiElements.goalTargets)
    rows.push_back(row->uiElements.valueTmp->Value);
  // 12 + 8 + 18 crates on the board = 38 items: 3.25 s each + 30 s.
  EXPECT_EQ(rows, (std::vector<std::string>{"x12", "x8", "x18", "02:33"}));
  auto* progress = LevelProgressUi::Instance()->GetComponent<MoveableUi>();
  EXPECT_FALSE(progress->IsOpen());

  LevelTimer* timer = LevelTimer::Instance();
  double started = -1;
  for (int frame = 0; frame < 240 && started < 0; ++frame) {
    game.Frames(1);
    if (timer->isActive) started = eng::Time::Seconds();
  }
  // 2.25 s on screen, then a 0.5 s slide out.
  EXPECT_NEAR(started - built, 2.75, 1.5 / 60);
  EXPECT_FALSE(intro->IsOpen());
  EXPECT_TRUE(progress->IsOpen());
  game.Frames(1);
  EXPECT_TRUE(intro->uiElements.goalTargets.empty());
  EXPECT_EQ(eng::World::Current().Find("GoalTarget"), nullptr) << "the rows are gone";
}

struct CompleteScreen : ::testing::Test {
  GameHarness game;
  LevelCompleteUi* screen = nullptr;
  void SetUp() override {
    game.Start();
    screen = LevelCompleteUi::Instance();
    ASSERT_NE(screen, nullptr);
  }
  static EventData Reward(const PrefabData* item, int value) {
    EventData r;
    r.prefabData = item;
    r.value = value;
    return r;  // not shown: credited when given
  }
  int Coins() {
    return MathFormulas::GetIntFromString(game.Content().Db().Find<BaseData>("Coin")->parameters.Value);
  }
  bool ButtonOut() { return screen->uiElements.continueBtn->GetGameObject().ActiveSelf(); }
};

TEST_F(CompleteScreen, WithoutRewardsTheContinueButtonComesHalfASecondAfterOpening) {
  screen->SetLevelRewards({});
  EXPECT_FALSE(ButtonOut());
  screen->CanvasControl(true);
  const double opened = eng::Time::Seconds();
  double out = -1;
  for (int frame = 0; frame < 60 && out < 0; ++frame) {
    game.Frames(1);
    if (ButtonOut()) out = eng::Time::Seconds();
  }
  EXPECT_NEAR(out - opened, 0.5, 1.5 / 60);
  EXPECT_TRUE(screen->RewardShowers().empty());
}

TEST_F(CompleteScreen, ThreeRewardsPunchInHalfASecondApartAndAreGivenAQuarterApart) {
  const PrefabData* coin = game.Content().Db().Find<PrefabData>("Coin");
  const PrefabData* star = game.Content().Db().Find<PrefabData>("Star");
  screen->SetLevelRewards({Reward(coin, 5), Reward(coin, 7), Reward(star, 1)});
  const int coinsBefore = Coins();
  screen->CanvasControl(true);
  const double opened = eng::Time::Seconds();
  const auto& lines = screen->RewardShowers();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]->uiElements.valueTmp->Value, "+7");

  std::vector<double> punched(3, -1), coinSteps;
  double out = -1;
  int coins = coinsBefore;
  punched[0] = lines[0]->uiElements.animCanvasGroup->Alpha == 1.f ? 0. : -1.;
  for (int frame = 0; frame < 200 && out < 0; ++frame) {
    game.Frames(1);
    const double t = eng::Time::Seconds() - opened;
    for (std::size_t i = 0; i < 3; ++i)
      if (punched[i] < 0 && lines[i]->uiElements.animCanvasGroup->Alpha == 1.f) punched[i] = t;
    if (Coins() != coins) {
      coins = Coins();
      coinSteps.push_back(t);
    }
    if (ButtonOut()) out = t;
  }
  const double frame = 1.5 / 60;
  EXPECT_NEAR(punched[0], 0.0, frame);
  EXPECT_NEAR(punched[1], 0.5, frame);
  EXPECT_NEAR(punched[2], 1.0, frame);
  // Half a second after the last line, the rewards go 0.25 s apart: coins at 2.0 and 2.25 s.
  ASSERT_EQ(coinSteps.size(), 2u);
  EXPECT_NEAR(coinSteps[0], 2.0, frame);
  EXPECT_NEAR(coinSteps[1], 2.25, frame);
  EXPECT_EQ(Coins(), coinsBefore + 12);
  EXPECT_NEAR(out, 2.75, frame);
}

TEST_F(CompleteScreen, ASetTitleStaysWhenTheLevelNumberChanges) {
  screen->CanvasControl(true);
  EXPECT_EQ(screen->uiElements.title->Value, "Level 1");
  screen->SetTitle("Tutorial");
  game.Content().LevelData()->GetObjectData(DataTypes::LevelName)->SetUpdate("1");
  EXPECT_EQ(screen->uiElements.title->Value, "Tutorial");
}

}  // namespace
}  // namespace mk
