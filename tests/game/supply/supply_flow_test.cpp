// The shipped merge modes, in the real game started headless.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlacementOutOfMoveControl.h"
#include "game/level/RandomFillAction.h"
#include "game/level/UnitSell.h"
#include "game/level/WorkActionPlayer.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

// The default level must already have its row and its out-of-move check wired up after Start, with
// no offers yet. The 2 s wait leaves 0.2 s to spare after the set completes at 1.8 s.
TEST(SupplyFlow, AMergeLevelOffersThreeUnitsOnceItsRowHasCountedDown) {
  GameHarness game;
  game.Start();
  ASSERT_TRUE(UnitPlacementSlot::HasInstance());
  UnitPlacementSlot* row = UnitPlacementSlot::Instance();
  EXPECT_TRUE(row->GetInSlotUnits().empty());
  EXPECT_NE(dynamic_cast<PlacementOutOfMoveControl*>(LevelManager::Instance()->outOfMoveControl.Get()),
            nullptr);
  game.Seconds(2.f);  // 1 s countdown, then 0.8 s for the set

  ASSERT_EQ(row->GetInSlotUnits().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Unit* offer = row->GetInSlotUnits()[i].Get();
    EXPECT_EQ(offer->GetTransform().LocalPosition(), row->GetSlotPositions()[i]);
    // A waiting offer rests in its slot and belongs to no grid cell until it is placed.
    EXPECT_EQ(offer->GetGridCell(), nullptr);
  }
  EXPECT_FALSE(LevelManager::Instance()->IsLevelFail());  // the refresh's check found room
}

TEST(SupplyFlow, TheRefillLevelDropsUnitsFromItsButtonAndHasASellArea) {
  GameHarness game;
  game.Start();
  // Three steps lead from level index 0 to index 3. The two frames after each let that level be
  // built before the next is asked for.
  for (int i = 0; i < 3; ++i) {
    LevelDataManager::Instance()->GoNextLevel();
    game.Frames(2);
  }
  ASSERT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[3]);
  EXPECT_NE(eng::FindObjectOfType<UnitSell>(), nullptr);
  auto* button = eng::FindObjectOfType<WorkActionPlayer>();
  ASSERT_NE(button, nullptr);

  int refills = 0;
  // Subscribed before the button is played, so the count covers the whole action: one press must
  // raise the event exactly once.
  eng::Subscription done = RandomFillAction::Refill.Subscribe([&refills] { ++refills; });
  button->PlayAction();
  game.Seconds(3.f);
  EXPECT_EQ(refills, 1);
}

}  // namespace
}  // namespace mk
