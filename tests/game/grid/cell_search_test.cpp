/*
 * Runs the neighbour, step and random cell searches on a built board and compares what they
 * return. A board has to be built before a search that returns cells, because the searches are
 * static calls that are given no board. One helper turns the found cells into positions and keeps
 * their order, so the expected lists pin the order of the results as well as their members.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/grid/FindGridCells.h"
#include "game/grid/GridSlotControl.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

std::vector<GridPosition> Positions(const std::vector<GridCell*>& cells) {
  std::vector<GridPosition> out;
  for (const GridCell* c : cells) out.push_back(c->GetGridPosition());
  return out;
}

using CellSearchTest = BoardTest;

TEST_F(CellSearchTest, NeighbourOrdersAndTheBoardsEdge) {
  EXPECT_EQ(GridSlotControl::GetNeighborGridPositions({2, 5}),
            (std::array<GridPosition, 4>{{{1, 5}, {3, 5}, {2, 4}, {2, 6}}}));
  EXPECT_EQ(
      GridSlotControl::GetSurroundNeighborGridPositions({0, 0}),
      (std::array<GridPosition, 8>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}}));

  BuildUniform(3, 3, GridState::Empty);
  // Of the four sides of (-1, 0), (-2, 0) and (-1, -1) are off the board. They are left out, not
  // returned as null, and the rest keep the side order.
  EXPECT_EQ(Positions(GridSlotControl::GetNeighborGridCell(*At(-1, 0))),
            (std::vector<GridPosition>{{0, 0}, {-1, 1}}));
  // (1, 1) is on the right edge, so the three offsets with x + 1 drop out and the other five keep
  // the order of the table above: sides first, then corners.
  EXPECT_EQ(Positions(GridSlotControl::GetSurroundNeighborGridCell(*At(1, 1))),
            (std::vector<GridPosition>{{0, 1}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}));
  EXPECT_EQ(GridSlotControl::GetSurroundNeighborGridCell(*At(0, 1)).size(), 8u);
  At(0, 0)->SetGridState(GridState::Close);  // closed is not covered
  EXPECT_TRUE(GridSlotControl::GetNeighborLockGridCell(*At(0, 1)).empty());
}

TEST_F(CellSearchTest, LockedNeighboursAreTheCoveredOnes) {
  settings = packs.Settings(3, 2);
  // A chequerboard where an odd x + z is covered. For (-1, 0) the remainder is -1, which still
  // counts as true.
  for (int x = -1; x <= 1; ++x)
    for (int z = 0; z < 2; ++z)
      settings.initialGridBoards.push_back(
          Entry((x + z) % 2 ? GridState::Cell : GridState::Empty, x, z, &packs.ground, {&packs.crate}));
  Build();
  EXPECT_EQ(Positions(GridSlotControl::GetNeighborLockGridCell(*At(0, 0))),
            (std::vector<GridPosition>{{-1, 0}, {1, 0}, {0, 1}}));
}

TEST_F(CellSearchTest, StepSearchStopsAtTheEdge) {
  BuildUniform(3, 3, GridState::Empty);  // columns -1..1
  // The start cell is not part of the result: (1, 0) is found, and (2, 0) is past the edge.
  EXPECT_EQ(Positions(FindGridCells::GetGridCell({0, 0}, {1, 0}, 3)), (std::vector<GridPosition>{{1, 0}}));
  EXPECT_EQ(Positions(FindGridCells::GetGridCell({-1, 0}, {1, 1}, 5)),
            (std::vector<GridPosition>{{0, 1}, {1, 2}}));
  EXPECT_TRUE(FindGridCells::GetGridCell({0, 0}, {0, -1}, 2).empty());
  EXPECT_TRUE(FindGridCells::GetGridCell({0, 0}, {0, 1}, 0).empty());
  EXPECT_EQ(FindGridCells::CheckHaveGridCell({1, 2}), At(1, 2));
  EXPECT_EQ(FindGridCells::CheckHaveGridCell({2, 2}), nullptr);
}

TEST_F(CellSearchTest, RandomCoveredCellsNearTheBase) {
  settings = packs.Settings(15, 1);  // columns -7..7
  for (int x = -7; x <= 7; ++x)
    settings.initialGridBoards.push_back(
        Entry(x == -6 || x == 0 || x == 7 ? GridState::Cell : GridState::Empty, x, 0, &packs.ground,
              {&packs.crate}));
  Build();
  // (7, 0) is 7 columns from the base: too far.
  bool sawEachOrder[2] = {false, false};
  for (int i = 0; i < 20; ++i) {
    // 5 is an upper limit. The base cell itself counts when it is covered, so (0, 0) and (-6, 0)
    // give two.
    const std::vector<GridCell*> picked = FindGridCells::GetRandomGridCell({0, 0}, 5);
    ASSERT_EQ(picked.size(), 2u);
    std::vector<GridPosition> p = Positions(picked);
    EXPECT_NE(p[0], p[1]);
    // The order is recorded before the sort below removes it. With even odds, twenty draws would
    // all agree about once in 500,000 runs.
    sawEachOrder[p[0] == GridPosition{0, 0}] = true;
    std::sort(p.begin(), p.end(), [](GridPosition a, GridPosition b) { return a.x < b.x; });
    EXPECT_EQ(p, (std::vector<GridPosition>{{-6, 0}, {0, 0}}));
  }
  EXPECT_TRUE(sawEachOrder[0] && sawEachOrder[1]);
  EXPECT_EQ(FindGridCells::GetRandomGridCell({0, 0}, 1).size(), 1u);
  // Seen from (7, 0), column 0 is 7 away and column -6 is 13 away, which leaves the base.
  EXPECT_EQ(Positions(FindGridCells::GetRandomGridCell({7, 0}, 5)), (std::vector<GridPosition>{{7, 0}}));
}

}  // namespace
}  // namespace mk::test
