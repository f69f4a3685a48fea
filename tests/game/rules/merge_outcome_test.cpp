/*
 * Checks what a merge at a cell leads to: the kind that replaces the merged units and the covered
 * side neighbours that get hit.
 */
#include "game/rules/MergeOutcome.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

TEST(MergeOutcome, TheNextLevelAndTheCoveredSideNeighboursLeftRightBelowAbove) {
  const TextKinds& k = Kinds();
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const UnitData* kind;
    const PrefabData* next;
    std::vector<GridPosition> hits;
  };
  // Hits come in the order left, right, below, above, and each covered side appears once however
  // many blocks it has, as cc and ccc show. A rooster has no next kind, so nextKind is null, yet
  // its covered neighbours are still hit.
  const Case cases[] = {
      {"chick to hen, all four sides covered",
       {"# c #", "c C cc", "# ccc #"},
       &k.chick,
       &k.hen,
       {{-1, 1}, {1, 1}, {0, 0}, {0, 2}}},
      {"hen to rooster, only covered sides hit", {"c c c", ". H #", "c - c"}, &k.hen, &k.rooster, {{0, 2}}},
      {"the top level leaves no unit", {"# . #", "# R c", "# c #"}, &k.rooster, nullptr, {{1, 1}, {0, 0}}},
      {"corners are never hit", {"c . c", ". C .", "c . c"}, &k.chick, &k.hen, {}},
      {"a lone cell hits nothing", {"C"}, &k.chick, &k.hen, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBoard board(c.rows);
    // A one-row board has only z = 0, so the usual middle cell (0, 1) does not exist there.
    const GridPosition at = c.rows.size() == 1 ? GridPosition{0, 0} : GridPosition{0, 1};
    const rules::MergeOutcome outcome = rules::MergeOutcomeOf(board, at, c.kind);
    EXPECT_EQ(outcome.nextKind, c.next);
    EXPECT_EQ(outcome.hits, c.hits);
  }
}

}  // namespace
}  // namespace mk::test
