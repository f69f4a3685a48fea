// Three or more equal towers within two side steps of a placed tower merge
// into the next level of their line; fewer stay where they are.
#include <gtest/gtest.h>

#include "game/grid/GridCell.h"
#include "game/units/UnitCreator.h"
#include "tests/game/flows/DefensePlay.h"

namespace mk {
namespace {

struct MergeCase {
  const char* label;
  std::vector<GridPosition> before;  // equal towers already standing
  GridPosition placed;
  bool merges;
};

TEST(TowerMergeFlow, EqualTowersWithinTwoSideStepsMergeIntoTheNextLevel) {
  const MergeCase cases[] = {
      {"one beside", {{-1, 2}}, {0, 2}, false},
      {"two beside", {{-1, 2}, {1, 2}}, {0, 2}, true},
      {"a row through the middle one", {{0, 3}, {0, 4}}, {0, 2}, true},
      {"diagonal only", {{-1, 3}, {1, 1}}, {0, 2}, false},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameHarness game;
    game.Start();
    defense::StartDefenseLevel(game, "Defense_002");
    const UnitData* hut = defense::Entry(game, "ArcherHut");
    for (GridPosition at : c.before) UnitCreator::CreateGridUnit(play::Board().GetGridCell(at), false, hut);
    game.Frames(2);
    GridCell* base = play::Board().GetGridCell(c.placed);
    UnitCreator::CreateGridUnit(base, false, hut);
    game.Seconds(1.5f);
    ASSERT_NE(base->GetBaseUnit(), nullptr);
    EXPECT_EQ(base->GetBaseUnit()->GetUnitSo(), c.merges ? defense::Entry(game, "ArcherTower") : hut);
    EXPECT_FALSE(base->GetBaseUnit()->evolutionUnit) << "a tower merge marks nothing as evolved";
    for (GridPosition at : c.before) {
      GridCell* cell = play::Board().GetGridCell(at);
      EXPECT_EQ(cell->GetGridState(), c.merges ? GridState::Empty : GridState::Unit) << at.ToString();
    }
  }
}

}  // namespace
}  // namespace mk
