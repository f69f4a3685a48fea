/*
 * Exercises the board settings, the cell list and the position conversions directly, with no scene
 * around them. GridSystem works on the caller's BoardSettings and not on a copy: it writes a
 * corrected shelter size back into them, so they have to outlive the grid. The cells exist from
 * construction until the grid is removed, and a position without a cell gives null.
 */
#include <gtest/gtest.h>

#include "game/grid/GridSettings.h"
#include "game/grid/GridSystem.h"

namespace mk {
namespace {

TEST(BoardSettings, ColumnRangesPutTheExtraColumnLeftOfZero) {
  struct Case {
    int width, first, end;
  };
  // The end is exclusive. Width 4 starts at -(4 / 2) = -2 and covers -2..1; width 5 also starts at
  // -2, by integer division, and covers -2..2.
  for (const Case c :
       {Case{1, 0, 1}, Case{2, -1, 1}, Case{3, -1, 2}, Case{4, -2, 2}, Case{5, -2, 3}, Case{6, -3, 3}}) {
    BoardSettings s;
    s.gridWidth = c.width;
    EXPECT_EQ(s.GetStartValue(), c.first) << "width " << c.width;
    EXPECT_EQ(s.GetEndValue(), c.end) << "width " << c.width;
  }
}

TEST(BoardSettings, OtoWithMakesAnEqualWidthOdd) {
  struct Case {
    bool equal;
    int width, after;
  };
  for (const Case c : {Case{true, 4, 5}, Case{true, 5, 5}, Case{false, 4, 4}}) {
    BoardSettings s;
    s.equalWidth = c.equal;
    s.gridWidth = c.width;
    // An odd width leaves the same number of columns on both sides of column 0, so 4 grows to 5
    // while 5 stays.
    s.OtoWith();
    EXPECT_EQ(s.gridWidth, c.after) << c.equal << " " << c.width;
  }
}

TEST(GridSystem, CellsRunColumnsOuterRowsInner) {
  BoardSettings s;
  s.gridWidth = 2;
  s.gridHeight = 2;
  GridSystem grid(s);
  std::vector<GridPosition> order;
  for (const GridCell* c : grid.Cells()) order.push_back(c->GetGridPosition());
  EXPECT_EQ(order, (std::vector<GridPosition>{{-1, 0}, {-1, 1}, {0, 0}, {0, 1}}));
  // Cell (x, z) sits at index (x - start) * height + z, here (-1 + 1) * 2 + 1 = 1.
  EXPECT_EQ(grid.GetGridCell({-1, 1}), grid.Cells()[1]);
  EXPECT_EQ(grid.GetGridCell({1, 0}), nullptr);
  EXPECT_EQ(grid.GetGridCell({0, 2}), nullptr);
  EXPECT_EQ(grid.Cells()[0]->GetGridState(), GridState::Close);

  s.gridWidth = 1;
  s.gridHeight = 1;
  GridSystem single(s);
  ASSERT_EQ(single.Cells().size(), 1u);
  EXPECT_EQ(single.Cells()[0]->GetGridPosition(), (GridPosition{0, 0}));

  // The grid shares s, which by now says 1 x 1 while four cells exist. Removal still has to empty
  // the whole list.
  grid.RemoveGridSystem();
  EXPECT_TRUE(grid.Cells().empty());
  EXPECT_EQ(grid.GetGridCell({0, 0}), nullptr);
}

TEST(GridSystem, WorldAndGridPositionsWithHalvesToEven) {
  BoardSettings s;  // cells 2 x 2
  GridSystem grid(s);
  EXPECT_EQ(grid.GetWorldPosition({1, 3}), eng::Vec3(2.f, 0.f, 6.f));
  EXPECT_EQ(grid.GetWorldPosition({-1, 0}), eng::Vec3(-2.f, 0.f, 0.f));
  struct Case {
    eng::Vec3 world;
    GridPosition grid;
  };
  // World x and z are divided by the cell size 2 and rounded to the nearest whole number, ties
  // going to the even one. The height y plays no part.
  for (const Case c :
       {Case{{2.9f, 5.f, 5.f}, {1, 2}},                                         // 1.45 -> 1, 2.5 -> 2
        Case{{-3.f, 0.f, 0.f}, {-2, 0}},                                        // -1.5 -> -2
        Case{{5.f, 0.f, 7.f}, {2, 4}},                                          // 2.5 -> 2, 3.5 -> 4
        Case{{-5.f, 0.f, -1.f}, {-2, 0}},                                       // -2.5 -> -2, -0.5 -> 0
        Case{{1.1f, 0.f, 2.9f}, {1, 1}}, Case{{40.f, 9.f, -40.f}, {20, -20}}})  // off the board is fine
    EXPECT_EQ(grid.GetGridPosition(c.world), c.grid) << c.world.x << ", " << c.world.z;
}

TEST(GridSystem, ShelterSizeIsClampedToTheCellAndWrittenBack) {
  BoardSettings s;
  s.shelterSize = {3.f, 1.f};
  GridSystem grid(s);
  // 3 is wider than the cell and is cut to 2, while 1 fits. The second component of the flat size
  // becomes z.
  EXPECT_EQ(grid.GetShelterSize(), eng::Vec3(2.f, 0.f, 1.f));
  EXPECT_EQ(s.shelterSize, eng::Vec2(2.f, 1.f));
}

TEST(GridCreator, BuildsFromTheDefinitionsSettingsWithoutCopying) {
  GridSettings settings;
  settings.boardSettings.gridWidth = 4;
  auto grid = GridCreator::CreateGrid(settings);
  // 4 columns times the default of 3 rows.
  EXPECT_EQ(grid->Cells().size(), 12u);
  EXPECT_EQ(&grid->Settings(), &settings.boardSettings);
  EXPECT_EQ(GridActions::GetUnitAtGridPosition(*grid, {5, 5}), nullptr);
  GridCreator::DestroyGrid(*grid);
  EXPECT_TRUE(grid->Cells().empty());
}

}  // namespace
}  // namespace mk
