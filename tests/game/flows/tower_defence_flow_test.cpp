// Tower-defence levels from the player's side: towers dragged from the timer
// slots onto the board, the wave they start, and its end.
#include <gtest/gtest.h>

#include "game/defense/BaseDamage.h"
#include "game/defense/WaveManager.h"
#include "game/defense/WaveScreens.h"
#include "game/level/LevelEvents.h"
#include "game/supply/PlacementCreator.h"
#include "game/supply/PlacementSlotController.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

// The first offer waiting in a timer slot, or null.
Unit* WaitingOffer() {
  for (PlacementCreator* slot : PlacementSlotController::Instance()->Slots())
    if (Unit* unit = slot->InSlotUnit(); unit && !unit->isOnAction) return unit;
  return nullptr;
}

// Drags waiting offers onto the given cells, one per cell, waiting for each offer to come.
int PlaceOnCells(GameHarness& game, const std::vector<GridPosition>& cells) {
  int placed = 0;
  for (GridPosition at : cells) {
    Unit* offer = nullptr;
    for (int i = 0; i < 400 && !(offer = WaitingOffer()); ++i) game.Frames(1);
    if (!offer) break;
    game.Frames(15);  // it lands in its tray and becomes pickable
    play::Drag(game, offer, play::FingerFor(play::Board().GetGridCell(at)));
    game.Frames(10);
    ++placed;
  }
  return placed;
}

TEST(TowerDefenceFlow, PlacedTowersStartTheWaveAndItEnds) {
  GameHarness game;
  game.Start();
  std::string error;
  ASSERT_TRUE(game.Session().StartLevel(game.Session().LevelId("Defense_001"), error)) << error;
  int waveStarts = 0;
  eng::Subscription s = LevelEvents::WaveStart.Subscribe([&](int, int) { ++waveStarts; });
  game.Seconds(1.5f);
  ASSERT_TRUE(WaveStartUI::Instance()->IsOpen());
  EXPECT_EQ(PlacementSlotController::Instance()->MaxPlaceAmount(), 4);
  const int placed = PlaceOnCells(game, {{-2, 1}, {2, 1}, {-2, 3}, {2, 3}});
  EXPECT_EQ(placed, 4);
  game.Frames(5);
  EXPECT_EQ(waveStarts, 1);
  EXPECT_FALSE(WaveStartUI::Instance()->IsOpen());
  game.Seconds(3.f);
  EXPECT_GT(WaveManager::Instance()->AliveEnemies(), 0);
  game.Seconds(40.f);
  EXPECT_TRUE(game.Logged("Wave Completed!"));
}

}  // namespace
}  // namespace mk
