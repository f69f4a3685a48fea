/*
 * Checks how currency amounts are split for show, granted and charged. Splitting depends on the
 * amount alone, while Give and Pay work through an event record that leads either to its own value
 * or to the shared balance. Each test that needs a balance makes its own Coins, so none carries
 * over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/MonetizationManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace mk::test {
namespace {

TEST(Monetization, ShownRewardsSplitIntoPiecesThatAddUpToTheAmount) {
  struct Case {
    int value;
    std::vector<int> pieces;
  };
  // Above ten there are ten equal pieces, and the last also takes the remainder: 25 gives nine 2s,
  // then 2 + 5 = 7.
  const std::vector<int> ten2s(10, 2);
  std::vector<int> nine2sAnd7(9, 2);
  nine2sAnd7.push_back(7);
  std::vector<int> ten1sLast2(10, 1);
  ten1sLast2.back() = 2;
  const Case cases[] = {
      {0, {0}},
      {7, {7}},
      {10, {10}},
      {11, ten1sLast2},
      {20, ten2s},
      {25, nine2sAnd7},
      {100, std::vector<int>(10, 10)},
  };
  for (const Case& c : cases) EXPECT_EQ(MonetizationManager::SplitReward(c.value), c.pieces) << c.value;
}

TEST(Monetization, GiveAddsToTheRecordOrToTheCurrencysBalance) {
  Coins coins(5);
  EventData progress = coins.Amount(2);
  progress.saveInPrefabData = false;  // goal progress: held in the record itself
  int updates = 0;
  eng::Subscription s = progress.SubscribeDataUpdated([&] { ++updates; });
  MonetizationManager::Give(progress, 3);
  EXPECT_EQ(progress.value, 5);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(coins.Balance(), 5);

  EventData reward = coins.Amount(0);
  // A negative amount takes away: 5 + 12 - 4 = 13.
  MonetizationManager::Give(reward, 12);
  MonetizationManager::Give(reward, -4);
  EXPECT_EQ(coins.balance.parameters.Value, "13");
  EXPECT_EQ(coins.balance.parameters.TotalValue, "13");
  EXPECT_EQ(reward.value, 0);
}

TEST(Monetization, PayTakesThePriceOnlyWhenTheBalanceCoversIt) {
  Coins coins(10);
  EventData tooMuch = coins.Amount(11);
  EXPECT_FALSE(MonetizationManager::CanPay(tooMuch));
  // Pay checks the balance itself, so calling it without CanPay cannot overdraw.
  MonetizationManager::Pay(tooMuch);
  EXPECT_EQ(coins.Balance(), 10);

  EventData all = coins.Amount(10);
  EXPECT_TRUE(MonetizationManager::CanPay(all));
  MonetizationManager::Pay(all);
  EXPECT_EQ(coins.Balance(), 0);
}

}  // namespace
}  // namespace mk::test
