/*
 * Checks whether a pack fits, given the cell under each of its units, and which unit is the first
 * that does not.
 */
#include "game/rules/PackDrop.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

TEST(PackDrop, EveryUnitOverAUsableCellOrTheFirstRefusal) {
  // Row z = 0: columns -2..2.
  const TextBoard board({".  C  c  #  -"});
  using Under = std::vector<std::optional<GridPosition>>;
  struct Case {
    const char* name;
    Under under;
    std::optional<std::size_t> refused;
  };
  // The result is an index into the pack, with no value meaning that nothing was refused, which
  // includes an empty pack. In the third case the unit over the out-of-play (2, 0) is reported,
  // before the one at (3, 0) is reached.
  const Case cases[] = {
      {"empty and a unit cell", {GridPosition{-2, 0}, GridPosition{-1, 0}}, std::nullopt},
      {"half over the board: off it", {GridPosition{-2, 0}, std::nullopt}, 1},
      {"beyond the last column", {GridPosition{2, 0}, GridPosition{3, 0}}, 0},
      {"a block cell", {GridPosition{-2, 0}, GridPosition{0, 0}, GridPosition{-1, 0}}, 1},
      {"a closed cell first", {GridPosition{1, 0}, GridPosition{-2, 0}}, 0},
      {"no units", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rules::FirstRefusedUnit(board, c.under), c.refused);
  }
}

}  // namespace
}  // namespace mk::test
