/*
 * Checks where a tower may be placed and which equal towers a merge gathers around the placed one.
 * The group starts with the placed tower and grows through side neighbours, while a
 * caller-supplied test excludes busy towers.
 */
#include "game/rules/TowerRules.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

TEST(TowerRules, TowersStandOnlyOnEmptyCells) {
  const TextBoard board({". C # c -"});
  // Besides units, closed, covered and out-of-play cells, a position outside the board must also
  // give a plain false.
  const std::pair<GridPosition, bool> cases[] = {{{-2, 0}, true}, {{-1, 0}, false}, {{0, 0}, false},
                                                 {{1, 0}, false}, {{2, 0}, false},  {{5, 5}, false}};
  for (const auto& [at, placeable] : cases)
    EXPECT_EQ(rules::CanPlaceTower(board, at), placeable) << at.ToString();
}

TEST(TowerRules, AMergeGathersEqualTowersUpToTwoSideStepsAway) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // the placed tower at (0, 1)
    std::vector<GridPosition> busy;
    std::vector<GridPosition> group;
  };
  // A busy tower neither joins nor passes the search on. With (0, 2) busy, the idle tower at (-1,
  // 2) is lost too, since its only link to (0, 1) runs through it; with (-1, 2) busy instead, (0,
  // 2) still joins.
  const Case cases[] = {
      {"alone", {". . .", ". C .", ". . ."}, {}, {{0, 1}}},
      {"one beside", {". . .", "C C .", ". . ."}, {}, {{0, 1}, {-1, 1}}},
      {"two beside", {". . .", "C C C", ". . ."}, {}, {{0, 1}, {-1, 1}, {1, 1}}},
      {"a row through the one beside", {". C .", ". C .", ". . ."}, {}, {{0, 1}, {0, 2}}},
      {"two steps through an equal tower", {"C C .", ". C .", ". . ."}, {}, {{0, 1}, {0, 2}, {-1, 2}}},
      {"diagonals are not side steps", {"C . C", ". C .", "C . C"}, {}, {{0, 1}}},
      {"another kind in between", {"C . .", "H C .", ". . ."}, {}, {{0, 1}}},
      {"not through a busy tower", {"C C .", ". C .", ". . ."}, {{0, 2}}, {{0, 1}}},
      {"a busy tower two steps away stays out", {"C C .", ". C .", ". . ."}, {{-1, 2}}, {{0, 1}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto busy = [&](GridPosition p) {
      return std::find(c.busy.begin(), c.busy.end(), p) != c.busy.end();
    };
    EXPECT_EQ(rules::TowerMergeGroup(TextBoard(c.rows), {0, 1}, busy), c.group);
  }
}

}  // namespace
}  // namespace mk::test
