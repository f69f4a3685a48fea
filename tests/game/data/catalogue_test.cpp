/*
 * Checks three small building blocks that need no save folder: cloning combat attributes, copying
 * and raising event data, and parsing hex colours.
 */
#include <gtest/gtest.h>

#include "game/data/Attributes.h"
#include "game/data/EventData.h"
#include "game/data/Visual.h"

namespace mk {
namespace {

TEST(Attributes, CloneKeepsCombatValuesAndDropsConstructTime) {
  // Every field is set to a value other than zero, so a field that Clone forgets shows up in the
  // comparison.
  Attributes a{.health = 1,
               .damage = 2,
               .armor = 3,
               .criticalChance = 4,
               .criticalDamage = 5,
               .attackSpeed = 6,
               .moveSpeed = 7,
               .restoreHealth = 8,
               .attackRange = 9,
               .lootWeight = 10,
               .constructTime = 4};
  Attributes expected = a;
  expected.constructTime = 0;
  EXPECT_EQ(a.Clone(), expected);
  EXPECT_EQ(Attributes{}.attackRange, 1.f);
}

TEST(EventData, DefaultsCopiesAndRaising) {
  EventData d;
  EXPECT_TRUE(d.saveInPrefabData);
  d.OnDataUpdated();  // nobody listens: nothing happens

  int calls = 0;
  eng::Subscription sub = d.SubscribeDataUpdated([&] { ++calls; });
  EventData goal = d;  // a goal copied into a board record keeps no subscriber of the original
  goal.saveInPrefabData = false;
  goal.OnDataUpdated();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(d.saveInPrefabData);
  d.OnDataUpdated();
  EXPECT_EQ(calls, 1);
  // Resetting the subscription ends it, so the raise below leaves the count at 1.
  sub.Reset();
  d.OnDataUpdated();
  EXPECT_EQ(calls, 1);
}

TEST(Visual, HexColours) {
  // The pairs are hexadecimal and scaled by 255: FF is 255 and gives 1, 80 is 128 and gives
  // 128/255.
  EXPECT_EQ(ParseHexColor("#FF0080"), eng::Vec3(1.f, 0.f, 128.f / 255.f));
  // In turn: empty, no leading hash, one digit short, one digit too many, and letters that are no
  // hex digits.
  for (const char* bad : {"", "ff0080", "#ff008", "#ff00800", "#gg0000"})
    EXPECT_FALSE(ParseHexColor(bad).has_value()) << bad;
}

}  // namespace
}  // namespace mk
