// The tower-defence timer slots and their controller: offers after the
// countdown, the wave's placements counted, and the slots closed by the count.
#include <gtest/gtest.h>

#include "game/defense/WaveScreens.h"
#include "game/level/LevelEvents.h"
#include "game/units/UnitCreator.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

// Adds one for each slot that holds an offer at this moment. A slot that is counting down or
// closed holds none and adds nothing.
int Offers() {
  int n = 0;
  for (PlacementCreator* slot : PlacementSlotController::Instance()->Slots())
    n += slot->InSlotUnit() != nullptr;
  return n;
}

TEST(TimerSlots, TheNextOfferComesAfterTheCountdownWhileTheBarDrains) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  auto slots = PlacementSlotController::Instance()->Slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(Offers(), 2) << "each open slot offers at once";
  auto* slot = dynamic_cast<PlacementTimerSlot*>(slots[0]);
  ASSERT_NE(slot, nullptr);
  // Plays one drag onto a cell. The test does not assume which of the two slots it took from, so
  // it searches for the empty one below.
  ASSERT_EQ(defense::PlaceOnCells(game, {{0, 0}}), 1);
  // Whichever slot gave its offer counts down now.
  PlacementTimerSlot* emptied = nullptr;
  for (PlacementCreator* s : slots)
    if (!s->InSlotUnit()) emptied = dynamic_cast<PlacementTimerSlot*>(s);
  ASSERT_NE(emptied, nullptr);
  EXPECT_TRUE(emptied->barElements.barParent->ActiveSelf());
  // Taken right after the placement, as the value the bar must have fallen below one second later.
  // Only the direction is checked, not the speed.
  const float early = emptied->barElements.bar->FillAmount;
  game.Seconds(1.f);
  EXPECT_LT(emptied->barElements.bar->FillAmount, early) << "the bar drains";
  EXPECT_EQ(emptied->InSlotUnit(), nullptr);
  game.Seconds(1.5f);  // 2.5 s after the offer left, give or take the drag
  EXPECT_NE(emptied->InSlotUnit(), nullptr);
  EXPECT_FALSE(emptied->barElements.barParent->ActiveSelf());
}

TEST(TimerSlots, PlacementsAreCountedAndTheAmountClosesTheSlots) {
  struct Case {
    const char* label;
    int amount;
    int placements;
    bool closed;
  };
  // The shown PlaceCount is what is left to place: an amount of 3 with two placed leaves 1, and
  // the third placement brings it to 0 and closes the slots. An amount of 0 means no limit, so
  // four placements leave the controller active.
  for (const Case c :
       {Case{"the third of three closes", 3, 3, true}, Case{"two of three keep them open", 3, 2, false},
        Case{"an amount of 0 never closes", 0, 4, false}}) {
    SCOPED_TRACE(c.label);
    GameHarness game;
    game.Start();
    defense::StartDefenseLevel(game, "Defense_002");
    int waveStarts = 0;
    eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
    PlacementSlotController* controller = PlacementSlotController::Instance();
    controller->SetPlaceAmount(c.amount);
    EXPECT_EQ(defense::Int(game, "PlaceCount"), c.amount);
    // The cells lie two apart, so no two placed towers are side by side, where equal kinds could
    // merge.
    const std::vector<GridPosition> cells = {{-2, 0}, {0, 0}, {2, 0}, {-2, 2}};
    ASSERT_EQ(defense::PlaceOnCells(game, {cells.begin(), cells.begin() + c.placements}), c.placements);
    game.Frames(5);
    EXPECT_EQ(!controller->IsActive(), c.closed);
    // Closing by the count also starts the wave, and does so once.
    EXPECT_EQ(waveStarts, c.closed ? 1 : 0);
    if (c.closed) {
      EXPECT_EQ(Offers(), 0) << "closing removed the waiting offers";
      EXPECT_EQ(defense::Int(game, "PlaceCount"), 0);
    } else if (c.amount > 0) {
      EXPECT_EQ(defense::Int(game, "PlaceCount"), c.amount - c.placements);
    }
  }
}

TEST(TimerSlots, ClosingCountsTheOffersStillWaitingAndTheValueShownStopsAtZero) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  PlacementSlotController* controller = PlacementSlotController::Instance();
  // The amount is set below the two offers waiting. Closing destroys both, so the count reaches 2
  // and 1 - 2 would be -1, which the shown value holds at 0.
  controller->SetPlaceAmount(1);
  ASSERT_EQ(Offers(), 2);
  controller->CloseAllPlacements();
  // Gives the closed offers time to be destroyed, since the count below depends on it.
  game.Frames(30);
  EXPECT_EQ(Offers(), 0);
  EXPECT_EQ(controller->CurrentPlaceAmount(), 2) << "each destroyed offer counts as placed";
  EXPECT_EQ(defense::Int(game, "PlaceCount"), 0) << "never a negative number of towers to place";
  controller->StartAllOpenPlacements();
  game.Seconds(0.5f);
  EXPECT_EQ(Offers(), 2) << "reopened slots offer again";
}

TEST(TimerSlots, AFullBoardStartsTheWaveASecondLater) {
  GameHarness game;
  game.Start();
  defense::StartDefenseLevel(game, "Defense_002");
  int waveStarts = 0;
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
  const UnitData* hut = defense::Entry(game, "ArcherHut");
  const UnitData* cart = defense::Entry(game, "CannonCart");
  // A checkerboard of two kinds never merges; the last cell is placed by the player.
  std::vector<GridCell*> cells = play::Board().Cells();
  GridCell* last = nullptr;
  for (GridCell* cell : cells) {
    const GridPosition p = cell->GetGridPosition();
    if (cell->GetGridState() != GridState::Empty) continue;  // the field's closed corners
    if (p.x == 2 && p.z == 5) {
      // This cell is left free so the board is one short of full, which shows that filling the
      // others does not start a wave.
      last = cell;
      continue;
    }
    // A negative odd sum leaves a remainder of -1, which still counts as true, so the pattern
    // holds left of the origin: (-1, 0) gets a hut. The last cell, 2 + 5 = 7, is odd too and takes
    // a hut later without breaking the pattern.
    UnitCreator::CreateGridUnit(cell, false, (p.x + p.z) % 2 ? hut : cart);
  }
  game.Frames(2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(waveStarts, 0);
  UnitCreator::CreateGridUnit(last, false, hut);  // its side neighbours are carts
  // The two waits bracket the one-second delay: no wave at 0.9 s, one at 1.1 s.
  game.Seconds(0.9f);
  EXPECT_EQ(waveStarts, 0);
  game.Seconds(0.2f);
  EXPECT_EQ(waveStarts, 1) << "the placements left are forfeit";
  EXPECT_EQ(defense::Int(game, "PlaceCount"), 0);
}

}  // namespace
}  // namespace mk
