/*
 * Checks the helpers behind boosters on small text boards. Walk lists the cells along a direction,
 * and BlockCells then narrows that list to the covered ones. DistinctTargets picks cells through
 * an index-drawing function, which the tests replace with fixed answers so that the exact picks
 * can be compared.
 */
#include "game/rules/BoosterRules.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

TEST(BoosterRules, AWalkStopsAtTheBoardsEdgeAndOnlyBlockCellsAreHit) {
  // Width 5: columns -2..2; rows z = 2 (top) .. 0.
  const TextBoard board({"c  .  cc -  c", "#  c  B  .  c", "c  C  c  .  ."});
  struct Case {
    const char* name;
    GridPosition step;
    int amount;
    std::vector<GridPosition> walk, blocks;
  };
  // The start cell (0, 1) is not part of its own walk. Six steps right give only (1, 1) and (2,
  // 1), because column 2 is the last.
  const Case cases[] = {
      {"right to the edge", {1, 0}, 6, {{1, 1}, {2, 1}}, {{2, 1}}},
      {"left, closed cells pass", {-1, 0}, 2, {{-1, 1}, {-2, 1}}, {{-1, 1}}},
      {"up stops at the edge", {0, 1}, 3, {{0, 2}}, {{0, 2}}},
      {"a Null cell is walked over, never hit", {1, 1}, 3, {{1, 2}}, {}},
      {"down-left", {-1, -1}, 3, {{-1, 0}}, {}},
      {"no amount, nothing", {0, -1}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<GridPosition> walk = rules::Walk(board, {0, 1}, c.step, c.amount);
    EXPECT_EQ(walk, c.walk);
    EXPECT_EQ(rules::BlockCells(board, walk), c.blocks);
  }
}

TEST(BoosterRules, DistinctTargetsNeverRepeatAndAreCappedByTheCells) {
  const std::vector<GridPosition> seven{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
  int draws = 0;
  const rules::IndexDraw first = [&](int n) {
    ++draws;
    EXPECT_GT(n, 0);
    return 0;
  };
  // Always drawing 0 yields the cells in their original order, so a picked cell must leave the
  // rest in order: moving the last cell into the gap would make the second pick (6, 0).
  EXPECT_EQ(rules::DistinctTargets(seven, 5, first),
            (std::vector<GridPosition>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(draws, 5);
  // Drawing the last index each time picks from the end of what is left.
  const rules::IndexDraw last = [](int n) { return n - 1; };
  EXPECT_EQ(rules::DistinctTargets({{0, 0}, {1, 0}}, 5, last), (std::vector<GridPosition>{{1, 0}, {0, 0}}));
  // With no cells there must be no draw, since this function would answer -1 for n = 0.
  EXPECT_TRUE(rules::DistinctTargets({}, 5, last).empty());
}

}  // namespace
}  // namespace mk::test
