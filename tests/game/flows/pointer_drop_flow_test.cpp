// Where a dragged offer is picked and where it lands: a quick flick picks what
// was under the press, a finger holds the unit ahead of it, a mouse pointer
// holds it underneath, so each drops where the player means.
#include <gtest/gtest.h>

#include "game/rules/GridState.h"
#include "game/input/PointerHold.h"
#include "game/input/UnitDragMovement.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

using play::Board;
using play::Screen;

// The first offer in the trays once they have filled.
Unit* FirstOffer(GameHarness& game) {
  game.Seconds(2.5f);
  for (const eng::Ref<Unit>& offer : UnitPlacementSlot::Instance()->GetInSlotUnits())
    if (offer) return offer.Get();
  return nullptr;
}

// An empty cell with an empty cell one row further up the board.
GridCell* EmptyBelowEmpty() {
  for (GridCell* cell : Board().Cells()) {
    GridCell* above = Board().GetGridCell(cell->GetGridPosition() + GridPosition{0, 1});
    if (cell->GetGridState() == GridState::Empty && above && above->GetGridState() == GridState::Empty)
      return cell;
  }
  return nullptr;
}

TEST(PointerDropFlow, APressAndAMoveInOneFramePickUpWhatWasUnderThePress) {
  GameHarness game;
  game.Start();
  Unit* offer = FirstOffer(game);
  ASSERT_NE(offer, nullptr);
  const eng::Vec3 at = offer->GetTransform().Position() + eng::Vec3{0.f, 0.3f, 0.f};
  game.Session().Press(Screen(at));
  game.Session().Move(Screen(at + eng::Vec3{0.f, 0.f, 6.f}));  // the flick is already far off
  game.Frames(1);
  EXPECT_TRUE(offer->GetComponent<UnitDragMovement>()->isMoving);
  EXPECT_TRUE(game.Logged("On Selected!"));
  game.Session().Release(Screen(at));
  game.Seconds(1.f);
}

TEST(PointerDropFlow, AMouseDropsOnTheCellUnderThePointerAFingerOnTheCellAheadOfIt) {
  for (const eng::PointerSource source : {eng::PointerSource::Mouse, eng::PointerSource::Touch}) {
    SCOPED_TRACE(std::string(eng::PointerSourceName(source)));
    GameHarness game;
    game.Start();
    Unit* offer = FirstOffer(game);
    ASSERT_NE(offer, nullptr);
    GridCell* pointed = EmptyBelowEmpty();
    ASSERT_NE(pointed, nullptr) << "the first level has two empty cells in a column";
    GridCell* expected = source == eng::PointerSource::Mouse
                             ? pointed
                             : Board().GetGridCell(pointed->GetGridPosition() + GridPosition{0, 1});
    ASSERT_EQ(PointerHold::OffsetFor(eng::PointerSource::Touch).z, Board().Settings().gridCellSize.y)
        << "a finger's hold is one row ahead";

    game.Session().SetPointer(source);
    play::Drag(game, offer, Board().GetWorldPosition(pointed->GetGridPosition()) + eng::Vec3{0.f, 1.f, 0.f});
    game.Seconds(1.f);
    EXPECT_EQ(offer->GetGridCell(), expected);
    EXPECT_FALSE(game.Logged("Can Not Drop Here!"));
  }
}

}  // namespace
}  // namespace mk
