#include <gtest/gtest.h>

#include "game/grid/GridCanClose.h"
#include "game/grid/GridSlotControl.h"
#include "tests/game/rules/RulesBoard.h"

namespace mk::test {
namespace {

class GridCanCloseTest : public RulesBoard {};

// The decisions themselves are tabled over text boards in tests/game/rules; these
// check that the components ask them about the real board with the level's odds.
TEST_F(GridCanCloseTest, MergeNeighboursGetTheirTargetsInSideOrder) {
  // Left may close; right has two blocks; below is closed already (not covered); above is the
  // only way into the covered cell beside it.
  const std::vector<std::string> rows{"# c c", "c C cc", ". # ."};
  struct Case {
    int closeCellPercent;
    GridState left;
  };
  for (Case c : {Case{100, GridState::Close}, Case{0, GridState::Empty}}) {
    SCOPED_TRACE(c.closeCellPercent);
    SetPercents(c.closeCellPercent, 0, 0);
    Build(rows);
    const auto targets = GridSlotControl::GetNeighbors(*At(0, 1));
    ASSERT_TRUE(targets.has_value());
    ASSERT_EQ(targets->size(), 3u);
    EXPECT_EQ((*targets)[0].GridCell, At(-1, 1));
    EXPECT_EQ((*targets)[0].GridState, c.left);
    EXPECT_EQ((*targets)[1].GridCell, At(1, 1));
    EXPECT_EQ((*targets)[1].GridState, GridState::Empty);
    EXPECT_EQ((*targets)[2].GridCell, At(0, 2));
    EXPECT_EQ((*targets)[2].GridState, GridState::Empty);
  }
}

TEST_F(GridCanCloseTest, ABoosterHitClosesOnlyASingleBlockThatMayClose) {
  SetPercents(100, 0, 0);
  Build({"# c c", "c C cc", ". # ."});
  EXPECT_EQ(GridCanClose::CheckSpecificGrid(At(-1, 1), *At(0, 1)).GridState, GridState::Close);
  EXPECT_EQ(GridCanClose::CheckSpecificGrid(At(1, 1), *At(0, 1)).GridState, GridState::Empty);  // two blocks
  EXPECT_EQ(GridCanClose::CheckSpecificGrid(At(0, 2), *At(0, 1)).GridState, GridState::Empty);  // sealed
}

TEST_F(GridCanCloseTest, ALoneCellHasNoNeighboursToOpen) {
  Build({"C"});
  EXPECT_FALSE(GridSlotControl::GetNeighbors(*At(0, 0)).has_value());
  Build({"C #"});  // neighbours, none covered: an empty lookup, not none
  const auto targets = GridSlotControl::GetNeighbors(*At(0, 0));
  ASSERT_TRUE(targets.has_value());
  EXPECT_TRUE(targets->empty());
}

TEST_F(GridCanCloseTest, OpeningBreaksOneOfSeveralBlocksWhateverTheTarget) {
  Build({"ccc C"});
  GridSlotControl::OpenGridCell(GridState::Close, At(-1, 0));
  EXPECT_EQ(StateAt(-1, 0), GridState::Cell);
  EXPECT_EQ(BlocksAt(-1, 0), 2);
  GridSlotControl::OpenGridCell(GridState::Empty, At(-1, 0));
  EXPECT_EQ(BlocksAt(-1, 0), 1);
  GridSlotControl::OpenGridCell(GridState::Close, At(-1, 0));
  EXPECT_EQ(StateAt(-1, 0), GridState::Close);
}

TEST_F(GridCanCloseTest, AnOpeningCellWithoutAHiddenUnitOpensEmpty) {
  Build({"c C"});
  At(-1, 0)->GetGridBoard()->units.clear();  // as a saved board whose unit ids were emptied
  GridSlotControl::OpenGridCell(GridState::Unit, At(-1, 0));
  EXPECT_EQ(StateAt(-1, 0), GridState::Empty);
  EXPECT_EQ(At(-1, 0)->GetBaseUnit(), nullptr);
}

}  // namespace
}  // namespace mk::test
