/*
 * Checks the rules that decide whether a cell ends up closed, empty or showing a unit after a hit,
 * a top-level merge or an opening. CanClose guards against sealing off covered cells, and
 * CoveredCellTarget adds the block count and a percentage roll to that condition.
 * MergedTopLevelCellState rolls for the merged cell itself, while OpenOutcomeOf turns a chosen
 * target state into what happens to the cell. The random numbers come from Draws, which supplies a
 * fixed value and counts its use, so the tests pin down when a rule draws as well as what it
 * returns.
 */
#include "game/rules/CloseRules.h"

#include <gtest/gtest.h>

#include "tests/game/rules/TextBoard.h"

namespace mk::test {
namespace {

// Base B is the chick at (0, 1); C is the covered cell to its right, at (1, 1).
constexpr GridPosition kBase{0, 1};
// Boards three columns wide span x = -1..1, so this is the last column and its covered neighbours
// can only lie above or below it.
constexpr GridPosition kRight{1, 1};

TEST(CloseRules, ACoveredCellMayCloseOnlyWhileItsCoveredNeighboursKeepAWayIn) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool mayClose;
  };
  // Closing (1, 1) removes one access to the covered cells above and below it, so each needs its
  // own way in from column 0. In the fifth case (1, 2) can be reached from the empty (0, 2), but
  // (1, 0) has only the closed (0, 0) beside it, so the answer is false.
  const Case cases[] = {
      {"no other covered neighbour", {". . #", ". C c", ". . #"}, true},
      {"covered neighbour with an empty way in", {". . c", ". C c", ". . #"}, true},
      {"a unit is a way in too", {"# P c", ". C c", ". . #"}, true},
      {"covered neighbour sealed off", {"# # c", ". C c", ". . #"}, false},
      {"two covered neighbours, one way in", {". . c", ". C c", "# # c"}, false},
      {"two covered neighbours, two ways in", {". . c", ". C c", "# . c"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rules::CanClose(TextBoard(c.rows), kBase, kRight), c.mayClose);
  }
}

TEST(CloseRules, AHitCoveredCellClosesOnlyWithOneBlockAWayInAndLuck) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int closeCellPercent;
    float drawn;
    GridState target;
    int draws;
  };
  // The roll closes the cell when drawn <= percent: at 40, a draw of 40 closes and 40.5 opens.
  // Because the bound is inclusive, odds of 0 still close on a draw of exactly 0. The block count
  // and the way in are settled first, and a refusal there consumes no draw.
  const Case cases[] = {
      {"two blocks stay, undrawn", {". . #", ". C cc", ". . #"}, 100, 0.f, GridState::Empty, 0},
      {"three blocks stay, undrawn", {". . #", ". C ccc", ". . #"}, 100, 0.f, GridState::Empty, 0},
      {"fewer ways in than covered neighbours, undrawn",
       {"# # c", ". C c", ". . #"},
       100,
       0.f,
       GridState::Empty,
       0},
      {"odds 100 close on any draw", {". . #", ". C c", ". . #"}, 100, 100.f, GridState::Close, 1},
      {"odds 0 open on any draw but 0", {". . #", ". C c", ". . #"}, 0, 0.01f, GridState::Empty, 1},
      {"odds 0 close on a draw of exactly 0", {". . #", ". C c", ". . #"}, 0, 0.f, GridState::Close, 1},
      {"at most the percent closes", {". . #", ". C c", ". . #"}, 40, 40.f, GridState::Close, 1},
      {"above the percent opens", {". . #", ". C c", ". . #"}, 40, 40.5f, GridState::Empty, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draws draws{c.drawn};
    EXPECT_EQ(rules::CoveredCellTarget(TextBoard(c.rows), kBase, kRight, c.closeCellPercent, draws.Source()),
              c.target);
    EXPECT_EQ(draws.Count(), c.draws);
  }
}

TEST(CloseRules, ATopLevelMergeCellClosesByChanceUnlessItIsTheOnlyWayIntoAStack) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int closeMergedGridPercent;
    float drawn;
    GridState state;
  };
  // The merged cell at (0, 1) must stay open when a stack of two or more blocks beside it has no
  // other access. With cc at (1, 1) and closed cells above and below, even a draw of 0 against
  // odds of 100 gives Empty; an empty (1, 2) is enough to allow Close again.
  const Case cases[] = {
      {"odds 0: always empty", {". . .", ". R .", ". . ."}, 0, 0.f, GridState::Empty},
      {"odds 100: always closed", {". . .", ". R .", ". . ."}, 100, 100.f, GridState::Close},
      {"drawn above the odds", {". . .", ". R .", ". . ."}, 30, 31.f, GridState::Empty},
      {"only way into two blocks", {"# # #", "# R cc", "# # #"}, 100, 0.f, GridState::Empty},
      {"the stack has another way in", {"# # .", "# R cc", "# # #"}, 100, 0.f, GridState::Close},
      {"a single block needs no way in", {"# # #", "# R c", "# # #"}, 100, 0.f, GridState::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draws draws{c.drawn};
    EXPECT_EQ(
        rules::MergedTopLevelCellState(TextBoard(c.rows), kBase, c.closeMergedGridPercent, draws.Source()),
        c.state);
    EXPECT_EQ(draws.Count(), 1);  // drawn first, whatever follows, to keep the draws in step
  }
}

TEST(CloseRules, AnOpenedCellBreaksABlockClosesEmptiesOrShowsItsHiddenUnit) {
  using rules::OpenOutcome;
  struct Case {
    const char* name;
    const char* code;
    GridState target;
    int unitSpawnPercent;
    OpenOutcome outcome;
    int draws;
  };
  // More than one block always means breaking one, so the target only matters for the last block.
  // Of the targets tried, only Empty rolls against the spawn percentage: the fixed draw of 50
  // shows the unit at 100 and leaves the cell empty at 0. A Unit target shows it without a roll,
  // even at 0 percent.
  const Case cases[] = {
      {"two blocks break one, whatever the target", "cc", GridState::Close, 100, OpenOutcome::BreakBlock, 0},
      {"three blocks break one", "ccc", GridState::Unit, 100, OpenOutcome::BreakBlock, 0},
      {"last block to Close", "c", GridState::Close, 100, OpenOutcome::Close, 0},
      {"last block to Empty, spawn 100", "c", GridState::Empty, 100, OpenOutcome::HiddenUnit, 1},
      {"last block to Empty, spawn 0", "c", GridState::Empty, 0, OpenOutcome::Empty, 1},
      {"last block to Unit", "c", GridState::Unit, 0, OpenOutcome::HiddenUnit, 0},
      {"last block to Cell", "c", GridState::Cell, 0, OpenOutcome::BreakBlock, 0},
      {"last block to Null", "c", GridState::Null, 0, OpenOutcome::Unchanged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draws draws{50.f};
    EXPECT_EQ(rules::OpenOutcomeOf(TextBoard({c.code}), {0, 0}, c.target, c.unitSpawnPercent, draws.Source()),
              c.outcome);
    EXPECT_EQ(draws.Count(), c.draws);
  }
}

TEST(CloseRules, ACellThatLostItsHiddenUnitOpensEmpty) {
  TextBoard board({"c"});
  // The cell keeps its block but no longer has a unit to show. Both routes that would otherwise
  // reveal one, a Unit target and an Empty target at 100 percent, must report NoHiddenUnit instead
  // of HiddenUnit.
  board.LoseHiddenUnit({0, 0});
  Draws draws;
  EXPECT_EQ(rules::OpenOutcomeOf(board, {0, 0}, GridState::Unit, 0, draws.Source()),
            rules::OpenOutcome::NoHiddenUnit);
  EXPECT_EQ(rules::OpenOutcomeOf(board, {0, 0}, GridState::Empty, 100, draws.Source()),
            rules::OpenOutcome::NoHiddenUnit);
}

}  // namespace
}  // namespace mk::test
