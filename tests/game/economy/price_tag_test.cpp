/*
 * Runs price tags against a real balance of 30 coins and a price of 25. Balance changes reach a
 * tag through its listener and switch its visuals, while a purchase goes through Buy, which pays,
 * marks the bought record and calls the buy callbacks. That record also lets a later start repeat
 * the effect without paying.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/economy/BuyDataCheck.h"
#include "game/economy/CanBuyWithRv.h"
#include "game/economy/MonetizationManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace mk::test {
namespace {

// The data members come before the engine, so they are destroyed after it and outlive the tags
// that point to them.
struct PriceTag : ::testing::Test {
  Coins coins{30};
  DataSO bought{"Bought", DataValueTypes::Bool};
  eng::Engine engine;
  int buys = 0;
  int notEnough = 0;

  // A tag asking 25 coins, with its buy visual and its stand-in visual.
  template <class T>
  T* MakeTag(bool destroyAfterBuy = false) {
    eng::BuildScope scope;  // wakes once its fields are set
    eng::GameObject* go = eng::CreateGameObject("Tag");
    auto* tag = go->AddComponent<T>();
    tag->buyPrice = coins.Amount(25);
    tag->baseData = &bought;
    tag->afterBuyDestroy = destroyAfterBuy;
    tag->childElements.defaultState = eng::CreateGameObject("Buy", &go->GetTransform());
    // Only CanBuyWithRv has this field, so the branch must not be compiled for a plain CanBuy.
    if constexpr (std::is_same_v<T, CanBuyWithRv>)
      tag->rvElements.rvWatchState = eng::CreateGameObject("Video", &go->GetTransform());
    tag->buyEvent.push_back([this] { ++buys; });
    tag->notEnoughEvent.push_back([this] { ++notEnough; });
    return tag;
  }
};

TEST_F(PriceTag, TheVideoVisualStandsInExactlyWhileThePriceCannotBePaid) {
  CanBuyWithRv* tag = MakeTag<CanBuyWithRv>();
  eng::GameObject* buy = tag->childElements.defaultState.Get();
  eng::GameObject* video = tag->rvElements.rvWatchState.Get();
  EXPECT_TRUE(buy->ActiveSelf());
  EXPECT_FALSE(video->ActiveSelf());

  EventData spend = coins.Amount(6);
  // No frame is run before the checks: the visuals switch within the payment itself.
  MonetizationManager::Pay(spend);  // 24: one short
  EXPECT_FALSE(buy->ActiveSelf());
  EXPECT_TRUE(video->ActiveSelf());
  MonetizationManager::Give(spend, 1);  // 25: exactly the price
  EXPECT_TRUE(buy->ActiveSelf());
  EXPECT_FALSE(video->ActiveSelf());

  // The balance outlives the tag, so a listener left behind would be called for a destroyed
  // object.
  eng::DestroyImmediate(&tag->GetGameObject());
  EXPECT_EQ(coins.balance.ListenerCount(), 0);
}

TEST_F(PriceTag, BuyPaysRecordsAndBuysOrOnlySaysTheBalanceIsShort) {
  CanBuy* tag = MakeTag<CanBuy>();
  tag->Buy();
  EXPECT_EQ(coins.Balance(), 5);
  EXPECT_EQ(bought.parameters.Value, "True");
  EXPECT_EQ(buys, 1);
  EXPECT_EQ(notEnough, 0);

  tag->Buy();  // 5 left of a 25 price
  EXPECT_EQ(coins.Balance(), 5);
  EXPECT_EQ(buys, 1);
  EXPECT_EQ(notEnough, 1);
}

TEST_F(PriceTag, APurchaseMadeEarlierTakesEffectOnceOnTheFirstFrame) {
  bought.parameters.Value = "True";
  // Held as a Ref because the tag is destroyed during the frames below, and the Ref then tests
  // false.
  const eng::Ref<CanBuy> tag = MakeTag<CanBuy>(true);
  auto* check = eng::CreateGameObject("Check")->AddComponent<BuyDataCheck>();
  check->baseData = &bought;
  check->canBuyControl = tag.Get();
  // Three frames, so an effect repeated on each frame would show as more than one buy.
  engine.RunFrames(3);
  EXPECT_EQ(buys, 1);
  EXPECT_EQ(coins.Balance(), 30);  // nothing paid again
  EXPECT_FALSE(tag);               // and the tag went, as after a purchase
}

}  // namespace
}  // namespace mk::test
