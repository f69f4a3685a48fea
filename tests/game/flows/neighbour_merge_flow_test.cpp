// The neighbour merge from the player's side: a berry dropped on its bunch
// takes every equal berry joined to it by their sides; they fly to the cell it
// was dropped on, the bunch is removed there and the blocks beside it break.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/level/LevelSO.h"
#include "game/units/NeiMergeAction.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

TEST(NeighbourMergeFlow, FourJoinedEqualsFlyToTheBaseCellAreRemovedAndTheBlocksBesideItBreak) {
  GameHarness game;
  game.Start();
  const int id = game.Session().LevelId("Level_BerryPatch");
  ASSERT_GE(id, 0);
  game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate(std::to_string(id));
  game.Restart();
  ASSERT_EQ(game.BuiltLevel()->Name(), "Level_BerryPatch");
  game.Seconds(4.f);

  // Red berries at (-1, 4) (the base), (-1, 3) below, (-1, 5) above and (0, 5) beyond that one.
  GridCell* base = play::Board().GetGridCell({-1, 4});
  const std::vector<GridPosition> joined{{-1, 3}, {-1, 5}, {0, 5}};
  Unit* offer = play::OfferLike(base);
  ASSERT_NE(offer, nullptr) << "the harness's seed offers a red berry";
  const eng::Vec3 baseAt = play::Board().GetWorldPosition({-1, 4});
  std::vector<eng::Ref<Unit>> flyers;
  for (const GridPosition& p : joined) flyers.emplace_back(play::Board().GetGridCell(p)->GetBaseUnit());

  game.ClearLog();
  play::Drag(game, offer, play::FingerFor(base));
  double claimed = -1, removed = -1, leftBroke = -1, rightBroke = -1;
  float closest = 1e9f;
  for (int frame = 0; frame < 180; ++frame) {
    game.Frames(1);
    const double now = eng::Time::Seconds();
    GridCell* up = play::Board().GetGridCell({-1, 5});
    if (claimed < 0 && up->GetGridState() == GridState::Unit && !up->GetUnitList()) claimed = now;
    if (flyers.back())
      closest = std::min(closest, glm::distance(flyers.back()->GetTransform().Position(), baseAt));
    if (removed < 0 && base->GetGridState() != GridState::Unit) removed = now;
    if (leftBroke < 0 && play::Board().GetGridCell({-2, 4})->GetGridState() != GridState::Cell)
      leftBroke = now;
    if (rightBroke < 0 && play::Board().GetGridCell({0, 4})->GetGridState() != GridState::Cell)
      rightBroke = now;
  }
  EXPECT_TRUE(game.Logged("Combo Count:4")) << "the base and the three joined to it";
  ASSERT_GE(claimed, 0.) << "the group is claimed before anything flies";
  ASSERT_GE(removed, 0.);
  EXPECT_GT(removed, claimed);
  EXPECT_LT(closest, 2.f) << "the farthest berry flew to the base cell";
  for (const GridPosition& p : joined) {
    SCOPED_TRACE(p.x * 10 + p.z);
    EXPECT_EQ(play::Board().GetGridCell(p)->GetGridState(), GridState::Empty);
  }
  for (const eng::Ref<Unit>& u : flyers) EXPECT_FALSE(u) << "every flown berry is gone";
  EXPECT_EQ(base->GetGridState(), GridState::Empty) << "this level never closes a merged cell";
  // The hay beside the base breaks after the removal, left first, 0.1 s then 0.15 s apart.
  ASSERT_GE(leftBroke, 0.);
  ASSERT_GE(rightBroke, 0.);
  EXPECT_NEAR(leftBroke - removed, 0.1, 1.5 / 60);
  EXPECT_NEAR(rightBroke - leftBroke, 0.15, 1.5 / 60);
}

}  // namespace
}  // namespace mk
