#include <gtest/gtest.h>

#include "game/input/MergeDropRules.h"
#include "game/ui/ComboUi.h"
#include "tests/game/rules/RulesBoard.h"

namespace mk::test {
namespace {

class MergeActionTest : public RulesBoard {
 protected:
  // Drops a loose unit of `kind` straight over (x, z) through the merge rules.
  Unit* DropOver(const UnitData& kind, int x, int z) {
    if (!rules) {
      rules = eng::CreateGameObject("Rules")->AddComponent<MergeDropRules>();
      Frames(1);
    }
    Unit* unit = Loose(kind, WorldAt(x, z));
    dropManager->OnDrop(&unit->GetGameObject());
    return unit;
  }
  MergeDropRules* rules = nullptr;
};

TEST_F(MergeActionTest, MergingShowsTheNextLevelThenHitsCoveredNeighboursInTurn) {
  Build({"# # #", "cc C cc", "# . #"});
  DropOver(chick, 0, 1);
  int henFrame = -1, leftFrame = -1, rightFrame = -1;
  for (int frame = 1; frame <= 120; ++frame) {
    Frames(1);
    if (henFrame < 0 && KindAt(0, 1) == &hen) henFrame = frame;
    if (leftFrame < 0 && BlocksAt(-1, 1) == 1) leftFrame = frame;
    if (rightFrame < 0 && BlocksAt(1, 1) == 1) rightFrame = frame;
  }
  // The zero-long glide onto the target ends on the first frame; its merge look then takes 0.2 s.
  EXPECT_EQ(henFrame, 1 + 12);
  EXPECT_EQ(leftFrame - henFrame, 6);          // 0.1 s
  EXPECT_EQ(rightFrame - leftFrame, 9);        // 0.05 s + 0.1 s
  EXPECT_EQ(StateAt(-1, 1), GridState::Cell);  // two blocks: one breaks, whatever the target
  EXPECT_EQ(StateAt(1, 1), GridState::Cell);
  ASSERT_NE(At(0, 1)->GetUnitList(), nullptr);
  EXPECT_EQ(At(0, 1)->GetUnitList()->size(), 1u);  // both chicks are gone
  EXPECT_TRUE(At(0, 1)->GetBaseUnit()->evolutionUnit);
  EXPECT_EQ(UnitManager::Instance()->GetRandomBoardUnitList().size(), 0u);  // evolved units are not offered
  EXPECT_TRUE(log.Contains("EndAction!"));
}

TEST_F(MergeActionTest, AnOpenedNeighbourReceivesItsHiddenUnitByChance) {
  struct Case {
    int unitSpawnPercent;
    GridState opened;
  };
  for (Case c : {Case{100, GridState::Unit}, Case{0, GridState::Empty}}) {
    SCOPED_TRACE(c.unitSpawnPercent);
    SetPercents(0, 0, c.unitSpawnPercent);
    Build({"# # #", "c C #", "# # #"});
    DropOver(chick, 0, 1);
    Frames(60);
    EXPECT_EQ(StateAt(-1, 1), c.opened);
    EXPECT_EQ(KindAt(-1, 1), c.opened == GridState::Unit ? &chick : nullptr);
  }
}

TEST_F(MergeActionTest, ALastLevelMergeFreesOrClosesItsCell) {
  struct Case {
    const char* name;
    int closeMergedGridPercent;
    std::vector<std::string> rows;
    GridState cell;
  };
  const Case cases[] = {
      {"never closes at 0", 0, {"# . #", ". R .", "# . #"}, GridState::Empty},
      {"always closes at 100", 100, {"# . #", ". R .", "# . #"}, GridState::Close},
      {"stays open as the only way to a stack", 100, {"# cc #", "# R #", "# # #"}, GridState::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPercents(0, c.closeMergedGridPercent, 0);
    Build(c.rows);
    DropOver(rooster, 0, 1);
    Frames(60);
    EXPECT_EQ(StateAt(0, 1), c.cell);
    EXPECT_EQ(At(0, 1)->GetBaseUnit(), nullptr);
  }
}

TEST_F(MergeActionTest, AMergeCountsTowardsTheComboOnlyWhenItHitABlock) {
  auto* combo = eng::CreateGameObject("Combo")->AddComponent<ComboUi>();
  combo->comboSprites.resize(4);
  Build({"# . #", ". C .", "# . #"});
  DropOver(chick, 0, 1);
  Frames(60);
  EXPECT_EQ(KindAt(0, 1), &hen);
  EXPECT_EQ(combo->ComboAmount(), 0);
  Build({"# . #", ". C c", "# . #"});
  DropOver(chick, 0, 1);
  Frames(60);
  EXPECT_EQ(combo->ComboAmount(), 1);
}

TEST_F(MergeActionTest, AnActionAssetActsOnTheCellsItLastShowedAroundItsOwnCellOnly) {
  Build({". . . .", "c C . C"});
  // The highlight asked around (1, 1) last; a merge there would keep those cells, the merge on (-1, 0)
  // computes its own.
  const std::vector<GridCell*> shown = merge.GetEffectedGrids(At(1, 1));
  EXPECT_EQ(merge.RememberedCells(), shown);
  DropOver(chick, -1, 0);
  Frames(14);
  EXPECT_EQ(merge.RememberedCells().front(), At(-1, 0));
  // A cell remembered from a board that has gone is forgotten, never read.
  Build({". C", ". ."});
  EXPECT_TRUE(merge.RememberedCells().empty());
  DropOver(chick, 0, 1);
  Frames(60);
  EXPECT_EQ(KindAt(0, 1), &hen);
}

}  // namespace
}  // namespace mk::test
