// Rewards and purchases in the real game scene: shown coins fly from the
// board to the head-up counter and count only as they land; the refill yard's
// price tag buys a refill with coins when tapped.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/UiPrefabData.h"
#include "game/economy/CanBuyControl.h"
#include "game/economy/MonetizationManager.h"
#include "game/grid/GridManager.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelDataManager.h"
#include "game/level/RandomFillAction.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

struct RewardFlow : ::testing::Test {
  GameHarness game;

  void SetUp() override {
    game.Start();
    game.Seconds(2.f);  // the head-up frame is in
  }
  const UiPrefabData& Item(const char* name) { return *game.Content().Db().Find<UiPrefabData>(name); }
  int Balance(const char* name) {
    return MathFormulas::GetIntFromString(Item(name).baseData->parameters.Value);
  }
  EventData Shown(const char* name, int value) {
    EventData d;
    d.prefabData = &Item(name);
    d.value = value;
    d.show = true;
    return d;
  }
  // The cell object in the middle of level 1's board.
  static eng::GameObject* BoardObject() {
    return &GridManager::Instance()->GetGridCellAtGridPosition({0, 3})->GetCellShelter()->GetGameObject();
  }
  void Tap(eng::Vec3 world) { game.Session().Tap(play::Screen(world)); }
};

TEST_F(RewardFlow, ShownCoinsFromTheBoardFlyAsTenPiecesAndCountOnlyAsTheyLand) {
  const int before = Balance("Coin");
  eng::GameObject* cell = BoardObject();
  EventData reward = Shown("Coin", 25);
  MonetizationManager::Instance()->GiveReward(reward, reward.value, cell);
  EXPECT_EQ(eng::FindGameObject("Collectables")->GetTransform().ChildCount(), 10);

  game.Seconds(1.2f);  // still rising, spinning and turning into icons
  EXPECT_EQ(Balance("Coin"), before);
  game.Seconds(1.f);
  EXPECT_EQ(Balance("Coin"), before + 25);
  EXPECT_EQ(eng::FindGameObject("Collectables")->GetTransform().ChildCount(), 0);
  EXPECT_EQ(eng::FindGameObject("CollectablesUi")->GetTransform().ChildCount(), 0);
}

TEST_F(RewardFlow, CoinsStillFlyingWhenTheGameQuitsAreKeptAndSaved) {
  const int before = Balance("Coin");
  EventData reward = Shown("Coin", 25);
  MonetizationManager::Instance()->GiveReward(reward, reward.value, BoardObject());
  game.Seconds(1.3f);  // some pieces are icons on their way, some still in the world
  game.Restart();
  EXPECT_EQ(Balance("Coin"), before + 25);
}

TEST_F(RewardFlow, AScreenRewardCutShortBeforeAllItsPiecesLeftIsKept) {
  const int before = Balance("Coin");
  EventData reward = Shown("Coin", 100);
  eng::GameObject* counter = MonetizationManager::Instance()->GetPosition(reward.prefabData);
  ASSERT_NE(counter, nullptr);
  MonetizationManager::Instance()->GiveReward(reward, reward.value, counter);  // from a screen element
  game.Frames(12);  // 0.2 s: a few of the ten pieces are out, the rest not yet made
  game.Restart();
  EXPECT_EQ(Balance("Coin"), before + 100);
}

TEST_F(RewardFlow, AShownRewardWithNoCounterOnScreenArrivesAtOnce) {
  eng::GameObject* cell = BoardObject();
  const int stars = Balance("Star");
  EventData star = Shown("Star", 3);  // the head-up frame has no star counter
  MonetizationManager::Instance()->GiveReward(star, star.value, cell);
  EXPECT_EQ(Balance("Star"), stars + 3);
  EXPECT_EQ(eng::FindGameObject("Collectables")->GetTransform().ChildCount(), 0);
}

TEST_F(RewardFlow, TheRefillTagBuysARefillWhenTheBalanceCoversItAndOtherwiseOnlyShakes) {
  for (int i = 0; i < 3; ++i) {
    LevelDataManager::Instance()->GoNextLevel();
    game.Frames(2);
  }
  ASSERT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[3]);
  game.Seconds(1.f);
  auto* tag = eng::FindObjectOfType<CanBuyControl>();
  ASSERT_NE(tag, nullptr);
  auto* face = tag->childElements.defaultState->GetComponent<eng::RectTransform>();
  const auto corners = face->WorldCorners();
  const eng::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
  int refills = 0;
  eng::Subscription done = RandomFillAction::Refill.Subscribe([&refills] { ++refills; });

  const int before = Balance("Coin");
  ASSERT_GE(before, 10);
  Tap(middle);
  EXPECT_EQ(Balance("Coin"), before - 10);
  game.Seconds(3.f);
  EXPECT_EQ(refills, 1);

  Item("Coin").baseData->CleanAndUpdate("9");
  Tap(middle);
  EXPECT_TRUE(eng::Tween::IsTweening(face->GetTransform()));  // the not-enough shake
  game.Seconds(3.f);
  EXPECT_EQ(Balance("Coin"), 9);
  EXPECT_EQ(refills, 1);
}

}  // namespace
}  // namespace mk
