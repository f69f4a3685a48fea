// Goals from the player's side: breaking crates fills the progress bar, the
// last goal plays the win, the complete screen's Continue moves on to the
// next level; a timed level whose clock runs out is lost as "Time Over" and
// its retry plays it again from its design.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MathFormulas.h"
#include "game/economy/LevelMissionController.h"
#include "game/economy/LevelTimer.h"
#include "game/economy/MissionEventListener.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/LevelFailUi.h"
#include "game/ui/LevelProgressUi.h"
#include "game/ui/UIEvents.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

int Value(GameHarness& game, DataTypes type) {
  return MathFormulas::GetIntFromString(game.Content().LevelData()->GetObjectData(type)->parameters.Value);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const MissionData& OnlyGoal() {
  auto* missions = eng::FindObjectOfType<LevelMissionController>();
  return *missions->GetLevelMissions().begin()->second;
}

TEST(GoalsFlow, MeetingTheGoalWinsAndContinueBuildsTheNextLevel) {
  GameHarness game;
  game.Start();
  game.Seconds(3.f);  // the slot row is set and the intro has gone
  const MissionData& crates = OnlyGoal();
  ASSERT_EQ(crates.data.prefabData->Name(), "Crate");

  // A chick dropped on the chick at (-1, 4) breaks the crates beside it.
  GridCell* target = play::Board().GetGridCell({-1, 4});
  Unit* offer = play::OfferLike(target);
  ASSERT_NE(offer, nullptr);
  play::Drag(game, offer, play::FingerFor(target));
  game.Seconds(2.f);  // each crate's count flies to the bar and lands about 1.5 s after the break
  const int broken = crates.data.value;
  EXPECT_GE(broken, 2);
  const auto& bar = LevelProgressUi::Instance()->uiElements.progressBar[0]->uiElements;
  EXPECT_EQ(bar.progressTmp->Value, std::to_string(broken) + "/10");

  // The rest reported as the board would.
  game.ClearLog();
  while (crates.data.value < 10) MissionEventListener::OnItemCollected(crates.data.prefabData, nullptr);
  EXPECT_TRUE(LevelManager::Instance()->IsLevelComplete());
  EXPECT_EQ(game.CountLogged("All Missions Done!"), 1);
  const double won = eng::Time::Seconds();
  LevelCompleteUi* screen = LevelCompleteUi::Instance();
  double opened = -1;
  for (int frame = 0; frame < 120 && opened < 0; ++frame) {
    game.Frames(1);
    if (screen->IsOpen()) opened = eng::Time::Seconds();
  }
  EXPECT_NEAR(opened - won, 0.9, 1.5 / 60) << "0.3 s, the units vanish, 0.1 s, confetti, 0.5 s";
  EXPECT_TRUE(UIEvents::IsPopupActive);
  EXPECT_FALSE(UnitPlacementSlot::Instance()->GetGameObject().ActiveInHierarchy())
      << "nothing of the trays shows through the complete screen";
  // The level's 20 coins, then the harvest festival's bonus (it runs from the first start).
  ASSERT_EQ(screen->RewardShowers().size(), 2u);
  EXPECT_EQ(screen->RewardShowers()[0]->uiElements.valueTmp->Value, "+20");
  EXPECT_EQ(screen->RewardShowers()[1]->uiElements.valueTmp->Value, "+25");

  const int coins =
      MathFormulas::GetIntFromString(game.Content().Db().Find<BaseData>("Coin")->parameters.Value);
  game.Seconds(
      3.25f);  // rewards are given at 1 s and 1.25 s and fly for a while; the button is in place by 2.5 s
  EXPECT_EQ(MathFormulas::GetIntFromString(game.Content().Db().Find<BaseData>("Coin")->parameters.Value),
            coins + 20 + 25);
  ASSERT_TRUE(screen->uiElements.continueBtn->GetGameObject().ActiveInHierarchy());
  play::Press(game, *screen->uiElements.continueBtn);
  game.Frames(2);  // the scene reload, then the next level's first frame

  EXPECT_EQ(Value(game, DataTypes::Level), 1);
  EXPECT_EQ(Value(game, DataTypes::LevelName), 2);
  EXPECT_NE(ReadFile(game.SaveFile("Level")).find("\"1\""), std::string::npos)
      << ReadFile(game.SaveFile("Level"));
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[1]);
  EXPECT_FALSE(UIEvents::IsPopupActive);
  EXPECT_FALSE(LevelCompleteUi::Instance()->IsOpen());
}

TEST(GoalsFlow, ATimedLevelWhoseClockRunsOutIsLostAndItsRetryStartsOverWithTheFullTime) {
  GameHarness game;
  game.Start();
  game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate("2");
  game.Restart();  // level 3, timed
  game.Seconds(3.f);
  LevelTimer* timer = LevelTimer::Instance();
  ASSERT_TRUE(timer->isActive);
  EXPECT_TRUE(timer->timerParent->ActiveSelf()) << "the countdown shows under the progress bar";
  MissionEventListener::OnItemCollected(game.Content().Db().Find<PrefabData>("Stone"), nullptr);

  timer->currentTimeSec = 1.f;  // the last second of the level
  game.ClearLog();
  game.Seconds(0.9f);
  EXPECT_FALSE(game.Logged("Time Over!"));
  game.Seconds(0.2f);
  EXPECT_EQ(game.CountLogged("Time Over!"), 1);
  EXPECT_EQ(timer->timerText->Value, "00:00");
  EXPECT_FALSE(timer->IsBlinking());
  EXPECT_EQ(timer->timerText->Color, timer->textColors[0]);
  LevelFailUi* fail = LevelFailUi::Instance();
  ASSERT_TRUE(fail->IsOpen());
  EXPECT_EQ(fail->titleText->Value, "Time Over");
  EXPECT_TRUE(fail->timeIcon->ActiveSelf());
  EXPECT_TRUE(LevelManager::Instance()->IsLevelFail());
  EXPECT_TRUE(UIEvents::IsPopupActive);
  // The lost board, goals included, was emptied: a block breaking late counts nowhere.
  auto* missions = eng::FindObjectOfType<LevelMissionController>();
  EXPECT_TRUE(missions->GetLevelMissions().empty());
  for (const auto& bar : LevelProgressUi::Instance()->uiElements.progressBar)
    EXPECT_EQ(bar->GetMissionData(), nullptr);
  MissionEventListener::OnItemCollected(game.Content().Db().Find<PrefabData>("Stone"), nullptr);

  auto* retry = fail->canvas->GetComponentInChildren<eng::Button>();
  ASSERT_NE(retry, nullptr);
  game.ClearLog();
  play::Press(game, *retry);
  game.Frames(2);
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[2]);
  for (const auto& [kind, goal] : eng::FindObjectOfType<LevelMissionController>()->GetLevelMissions())
    EXPECT_EQ(goal->data.value, 0) << kind->Name() << ": the goals start over";
  EXPECT_FALSE(LevelFailUi::Instance()->IsOpen());
  EXPECT_FALSE(LevelFailUi::Instance()->timeIcon->ActiveSelf());
  EXPECT_EQ(LevelTimer::Instance()->timerText->Value, "02:33");
  EXPECT_FALSE(LevelTimer::Instance()->isActive) << "it waits for the intro again";
}

// A lost level empties its board record, goals included, while counts for
// them may still be flying to the bar: they land nowhere, and nothing reads
// the freed goals (the sanitizer build would catch it).
TEST(GoalsFlow, CountsStillFlyingWhenTheLevelIsLostLandNowhere) {
  GameHarness game;
  game.Start();
  game.Seconds(3.f);
  GridCell* target = play::Board().GetGridCell({-1, 4});
  Unit* offer = play::OfferLike(target);
  ASSERT_NE(offer, nullptr);
  play::Drag(game, offer, play::FingerFor(target));
  game.Seconds(0.6f);  // crates broken, their counts rising out of the board
  ASSERT_EQ(OnlyGoal().data.value, 0);
  ASSERT_GT(eng::FindGameObject("Collectables")->GetTransform().ChildCount(), 0);
  LevelDataManager::Instance()->LevelFail();
  game.Seconds(3.f);
  EXPECT_TRUE(LevelFailUi::Instance()->IsOpen());
  EXPECT_EQ(eng::FindGameObject("Collectables")->GetTransform().ChildCount(), 0);
  EXPECT_EQ(eng::FindGameObject("CollectablesUi")->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace mk
