/*
 * Checks the search for equal units connected to a base cell through side neighbours. The result
 * leaves out the base itself and lists nearer cells first.
 */
#include "game/rules/NeighbourGroup.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

TEST(NeighbourGroup, EqualsJoinedThroughSideNeighboursNearestFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // the base is the middle cell of the middle row (0, 1)
    std::vector<GridPosition> group;
  };
  // In the ring, the base first finds left, right and above; left then adds (-1, 2) and right adds
  // (1, 2). Both of those also touch (0, 2), but no cell may be listed twice.
  const Case cases[] = {
      {"alone", {". . .", ". C .", ". . ."}, {}},
      {"four sides in side order", {". C .", "C C C", ". C ."}, {{-1, 1}, {1, 1}, {0, 0}, {0, 2}}},
      {"a chain at distance, breadth first",
       {". . . . C", ". . C C C", ". . . . ."},
       {{1, 1}, {2, 1}, {2, 2}}},
      {"diagonal only: not found", {"C . C", ". C .", "C . C"}, {}},
      {"a different kind breaks the chain", {". . . . .", ". . C H C", ". . . . ."}, {}},
      {"a block under an equal hidden unit does not join", {". c .", "c C c", ". c ."}, {}},
      {"a ring comes back round without repeats",
       {"C C C", "C C C", ". . ."},
       {{-1, 1}, {1, 1}, {0, 2}, {-1, 2}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBoard board(c.rows);
    EXPECT_EQ(rules::EqualSideGroup(board, {0, 1}), c.group);
  }
}

TEST(NeighbourGroup, AnEmptyBaseHasNoGroup) {
  const TextBoard board({"C . C"});
  // The two chicks equal each other, but an empty base has no kind to compare with.
  EXPECT_TRUE(rules::EqualSideGroup(board, {0, 0}).empty());
}

}  // namespace
}  // namespace mk::test
