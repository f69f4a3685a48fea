// The level screens in the real game started headless: the progress bar's
// layout by goal count, the goal intro and when it hands over to the timer,
// goals set again or a level switched while the intro shows, and the complete
// screen's reward lines, continue button and title.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/debug/DebugOptions.h"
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

// Which progress bars show, the single one first: "1000" for one goal, "row:0111" for three in the row.
std::string ShownBars(const LevelProgressUi::UiElements& ui) {
  std::string shown = ui.moreMissionParent->ActiveSelf() ? "row:" : "";
  for (const eng::Ref<MissionProgressWriter>& bar : ui.progressBar) shown += Shown(bar) ? '1' : '0';
  return shown;
}

std::vector<std::string> IntroRows() {
  std::vector<std::string> rows;
  for (const eng::Ref<GoalTarget>& row : GoalTargetUi::Instance()->uiElements.goalTargets)
    rows.push_back(row->uiElements.valueTmp->Value);
  return rows;
}

TEST(LevelScreens, GoalsSetAgainReplaceTheBarsAndTheIntroStillShowing) {
  GameHarness game;
  StartAtLevel(game, 2);  // three goals
  game.Seconds(1.f);
  std::vector<MissionData> one(1);
  one[0].data.prefabData = game.Content().Db().Find<PrefabData>("Crate");
  one[0].missionAmount = 10;
  const auto& ui = LevelProgressUi::Instance()->uiElements;
  LevelProgressUi::Instance()->SetProgressBarSettings(one);
  GoalTargetUi* intro = GoalTargetUi::Instance();
  intro->SetTargets(one);

  EXPECT_EQ(ShownBars(ui), "1000");
  EXPECT_EQ(ui.progressBar[0]->uiElements.progressTmp->Value, "0/10");
  EXPECT_EQ(IntroRows(), (std::vector<std::string>{"x10"}));
  game.Seconds(2.f);  // the first intro would have gone 1.75 s after the second began
  EXPECT_TRUE(intro->IsOpen()) << "the 2.25 s start over with the new goals";
  game.Seconds(1.f);
  EXPECT_FALSE(intro->IsOpen());
  EXPECT_TRUE(IntroRows().empty());
  game.Seconds(2.5f);  // the card's slide in
  EXPECT_EQ(ui.progress->AnchoredPosition(), eng::Vec2(0.f)) << "the card rests in its shown place";
}

// The real switches (the debug panel's NextLevel and its level buttons) while
// the last level's intro is out: the new scene's intro and card run as on a fresh start.
TEST(LevelScreens, ALevelSwitchedDuringTheIntroShowsOnlyTheNewGoalsInTheCardsShownPlace) {
  struct Case {
    int from;
    std::string option;
    std::string bars;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {1, "NextLevel", "row:0111", {"x12", "x8", "x18", "02:33"}},          // two goals, then three
      {0, "Level 13: Level_DiceTable", "row:0110", {"x8", "x5"}},            // one goal, then two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    GameHarness game;
    StartAtLevel(game, c.from);
    game.Seconds(1.f);
    ASSERT_TRUE(eng::DebugOptions::Shared().Invoke(c.option));
    game.Frames(2);  // the scene is built again, then the level
    const auto& ui = LevelProgressUi::Instance()->uiElements;
    EXPECT_EQ(ShownBars(ui), c.bars);
    EXPECT_EQ(IntroRows(), c.rows);
    game.Seconds(5.5f);  // 2.75 s of intro, 2.4 s of slide
    EXPECT_FALSE(GoalTargetUi::Instance()->IsOpen());
    EXPECT_EQ(ui.progress->AnchoredPosition(), eng::Vec2(0.f));
    EXPECT_EQ(ui.progress->GetTransform().LocalScale(), eng::Vec3(1.f));
  }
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
