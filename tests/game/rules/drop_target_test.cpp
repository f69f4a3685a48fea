/*
 * Checks how the cell for a dropped unit is chosen. DropTarget prefers the cell under the unit,
 * then tries the positions from SurroundPositions in a fixed order, and falls back to the cell
 * underneath when none is usable. CanMerge supplies the notion of an equal unit, which makes an
 * occupied cell usable.
 */
#include "game/rules/DropTarget.h"

#include <gtest/gtest.h>

#include "game/rules/Neighbours.h"
#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

const UnitData* const kChick = &Kinds().chick;

TEST(DropTarget, TheCellUnderWinsWhenUsable) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    GridPosition target;
  };
  // The chick is released over the middle cell (0, 1).
  const Case cases[] = {
      {"empty", {". . .", ". . .", ". . ."}, {0, 1}},
      {"out of play", {". . .", ". - .", ". . ."}, {0, 1}},
      {"an equal unit", {". . .", ". C .", ". . ."}, {0, 1}},
      {"a different unit: the first usable around it", {". . .", ". H .", ". . ."}, {-1, 1}},
      {"covered: the first usable around it", {"# # #", "# c .", "# # #"}, {1, 1}},
      {"closed, nothing usable: the cell itself", {"# # #", "# # #", "# # #"}, {0, 1}},
      {"different units all round: the cell itself", {"H P H", "P P H", "H P c"}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rules::DropTarget(TextBoard(c.rows), {0, 1}, kChick), c.target);
  }
}

TEST(DropTarget, SurroundingCellsAreTriedLeftRightBelowAboveThenTheCorners) {
  const auto around = rules::SurroundPositions({0, 1});
  const GridPosition expectedOrder[] = {{-1, 1}, {1, 1}, {0, 0}, {0, 2}, {1, 2}, {-1, 2}, {1, 0}, {-1, 0}};
  for (std::size_t k = 0; k < around.size(); ++k) {
    SCOPED_TRACE(k);
    // An assertion rather than an expectation, because the position is used as an index into the
    // 3x3 grid below.
    ASSERT_EQ(around[k], expectedOrder[k]);
    // Cells before k are closed, k holds an equal chick, later ones are empty: k wins over them.
    std::vector<std::vector<std::string>> grid(3, std::vector<std::string>(3, "#"));
    grid[1][1] = "P";
    // Rows are listed from the top, so z = 2 is row 0, and x = -1 is column 0. For k = 4 the
    // position (1, 2) becomes row 0, column 2.
    for (std::size_t i = k; i < around.size(); ++i)
      grid[static_cast<std::size_t>(2 - around[i].z)][static_cast<std::size_t>(around[i].x + 1)] =
          i == k ? "C" : ".";
    std::vector<std::string> rows;
    for (const auto& row : grid) rows.push_back(row[0] + " " + row[1] + " " + row[2]);
    EXPECT_EQ(rules::DropTarget(TextBoard(rows), {0, 1}, kChick), around[k]);
  }
}

TEST(DropTarget, PositionsOffTheBoardAreSkipped) {
  // Released over the left edge: the left and corner positions have no cell; the first existing one wins.
  EXPECT_EQ(rules::DropTarget(TextBoard({"# #", "P .", "# #"}), {-1, 1}, kChick), (GridPosition{0, 1}));
  // Neighbours outside the board are left out of the result, so a single cell has none.
  EXPECT_EQ(rules::SideNeighbours(TextBoard({"C"}), {0, 0}).size(), 0u);
}

TEST(CanMerge, OnlyTheSameCatalogueEntryMerges) {
  const TextKinds& k = Kinds();
  EXPECT_TRUE(rules::CanMerge(&k.chick, &k.chick));
  EXPECT_FALSE(rules::CanMerge(&k.chick, &k.hen));
  EXPECT_FALSE(rules::CanMerge(nullptr, &k.chick));
  // Two null kinds are equal as pointers but still must not merge.
  EXPECT_FALSE(rules::CanMerge(nullptr, nullptr));
}

}  // namespace
}  // namespace mk::test
