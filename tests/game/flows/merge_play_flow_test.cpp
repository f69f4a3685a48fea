// Merge play from the player's side, with the pointer: an offer dragged from
// the slot row onto an equal unit merges there and breaks the blocks beside
// it one after another; an offer dropped off the board glides back to its slot.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/data/UnitData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/input/UnitBaseMovement.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

struct MergePlay : ::testing::Test {
  GameHarness game;

  void SetUp() override {
    game.Start();
    game.Seconds(2.f);  // the slot row's countdown and its set
  }
  GridSystem& Board() { return play::Board(); }
  static eng::Vec2 Screen(eng::Vec3 world) { return play::Screen(world); }
  Unit* OfferLike(GridCell* cell) { return play::OfferLike(cell); }
  void Drag(Unit* unit, eng::Vec3 to) { play::Drag(game, unit, to); }
  eng::Vec3 FingerFor(GridCell* cell) { return play::FingerFor(cell); }
};

TEST_F(MergePlay, AnOfferDroppedOnAnEqualUnitMergesAndTheCoveredNeighboursBreakInTurn) {
  // Level 1: a chick at (-1, 4) with crates to its left and below it.
  GridCell* target = Board().GetGridCell({-1, 4});
  ASSERT_EQ(target->GetGridState(), GridState::Unit);
  Unit* offer = OfferLike(target);
  ASSERT_NE(offer, nullptr) << "the harness's seed offers a " << target->GetBaseUnit()->GetUnitSo()->Name();
  const PrefabData* next = target->GetBaseUnit()->GetUnitSo()->evolutionPrefabData;
  GridCell* left = Board().GetGridCell({-2, 4});
  GridCell* below = Board().GetGridCell({-1, 3});
  ASSERT_EQ(left->GetGridState(), GridState::Cell);
  ASSERT_EQ(below->GetGridState(), GridState::Cell);

  Drag(offer, FingerFor(target));
  // Watch the merge frame by frame: when the next level stands there, and when each block breaks.
  double merged = -1, leftOpened = -1, belowOpened = -1;
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames(1);
    const double now = eng::Time::Seconds();
    Unit* standing = target->GetBaseUnit();
    if (merged < 0 && standing && standing->GetUnitSo() == next) merged = now;
    if (leftOpened < 0 && left->GetGridState() != GridState::Cell) leftOpened = now;
    if (belowOpened < 0 && below->GetGridState() != GridState::Cell) belowOpened = now;
  }
  ASSERT_GE(merged, 0.) << "the next level appears on the cell";
  ASSERT_GE(leftOpened, 0.);
  ASSERT_GE(belowOpened, 0.);
  // Left first (side order), 0.1 s after the merge; the next 0.05 s + 0.1 s later. Frames are 1/60 s.
  EXPECT_NEAR(leftOpened - merged, 0.1, 1.5 / 60);
  EXPECT_NEAR(belowOpened - leftOpened, 0.15, 1.5 / 60);
}

TEST_F(MergePlay, AnOfferDroppedOffTheBoardGlidesBackAndCanBePickedAgain) {
  const auto& offers = UnitPlacementSlot::Instance()->GetInSlotUnits();
  ASSERT_FALSE(offers.empty());
  Unit* offer = offers.front().Get();
  const eng::Vec3 home = offer->GetTransform().Position();
  game.ClearLog();
  Drag(offer, home + eng::Vec3{-12.f, 0.f, 0.f});  // out over the grass
  EXPECT_TRUE(game.Logged("Can Not Drop Here!"));
  game.Seconds(1.f);
  EXPECT_LT(glm::distance(offer->GetTransform().Position(), home), 1e-2f);
  EXPECT_EQ(offer->GetGridCell(), nullptr);

  const eng::Vec3 at = home + eng::Vec3{0.f, 0.4f, 0.f};
  eng::Input::Current().PushPointerDown(Screen(at));
  game.Frames(1);
  EXPECT_TRUE(offer->GetComponent<UnitBaseMovement>()->isMoving) << "picked up again";
  eng::Input::Current().PushPointerUp(Screen(at));
  game.Frames(1);
}

}  // namespace
}  // namespace mk
