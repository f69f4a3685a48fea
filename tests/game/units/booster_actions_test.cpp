// The booster action kinds on a real board: each is started as a booster
// starts it, on its cells around a base cell, and reports its end once.
#include <gtest/gtest.h>

#include <set>

#include "game/data/PrefabCreatorScript.h"
#include "game/input/ABPathFollower.h"
#include "game/units/BoosterUnit.h"
#include "game/units/UnitAction.h"
#include "game/units/boosters/BasicBombAction.h"
#include "game/units/boosters/BasicCanonRandomGridAction.h"
#include "game/units/boosters/BasicRocketAction.h"
#include "tests/game/rules/RulesBoard.h"

namespace mk::test {
namespace {

class BoosterActions : public RulesBoard {
 protected:
  // The action of template `name` started on `cells` around `base`; `ends` counts its end callbacks.
  void Start(const char* name, const std::vector<GridPosition>& cells, GridPosition base) {
    eng::GameObject* go = PrefabCreatorScript::Create(ObjectTemplateRef{name});
    ASSERT_NE(go, nullptr);
    auto* action = go->GetComponent<UnitAction>();
    std::vector<GridCell*> at;
    for (const GridPosition& p : cells) at.push_back(At(p.x, p.z));
    action->SetActions([this] { ++ends; }, {}, {});
    action->SetData(at, At(base.x, base.z));
  }
  static int Flying() {
    int n = 0;
    for (eng::GameObject* go : eng::World::Current().RootObjects(nullptr))
      n += go->Name() == "BoosterCannonBall";
    return n;
  }
  int ends = 0;
};

TEST_F(BoosterActions, ABombBreaksItsBlockCellsInTurnAndPassesOpenAndClosedOnesWithoutWaiting) {
  Build({"# c .", ". . cc", "# . c"});
  Start(BasicBombAction::TemplateName, {{-1, 2}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}, {0, 1});
  // The first block breaks at once, each next one 0.025 s later: blocks at (0,2), (1,1), (1,0).
  EXPECT_EQ(StateAt(0, 2), GridState::Empty);
  EXPECT_EQ(BlocksAt(1, 1), 2);
  Frames(2);
  EXPECT_EQ(BlocksAt(1, 1), 1) << "a double block loses one";
  Frames(2);
  EXPECT_EQ(StateAt(1, 0), GridState::Empty);
  EXPECT_EQ(StateAt(-1, 2), GridState::Close);
  Frames(2);
  EXPECT_EQ(ends, 1);

  Build({"# . #", ". . .", "# . #"});
  ends = 0;
  Start(BasicBombAction::TemplateName, {{-1, 1}, {1, 1}, {0, 0}, {0, 2}, {-1, 2}}, {0, 1});
  EXPECT_EQ(ends, 1) << "nothing to break: it ends in the same frame";
}

TEST_F(BoosterActions, ACannonFiresOneProjectilePerCellUpToFiveAtDistinctCells) {
  struct Case {
    std::vector<std::string> rows;
    int projectiles;
  };
  const Case cases[] = {
      {{". . . . .", ". c . c .", ". . . . ."}, 2},
      {{"c c c c c", ". . . . .", ". c . c ."}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectiles);
    Build(c.rows);
    ends = 0;
    std::vector<GridPosition> blocks;
    for (int x = -2; x <= 2; ++x)
      for (int z = 0; z <= 2; ++z)
        if (StateAt(x, z) == GridState::Cell) blocks.push_back({x, z});
    Start(BasicCanonRandomGridAction::TemplateName, blocks, {0, 1});
    Frames(1);
    EXPECT_EQ(Flying(), c.projectiles);
    Frames(180);
    int broken = 0;
    for (const GridPosition& p : blocks) broken += StateAt(p.x, p.z) != GridState::Cell;
    EXPECT_EQ(broken, c.projectiles) << "each projectile breaks its own target";
    EXPECT_EQ(Flying(), 0) << "projectiles and paths are removed";
    EXPECT_EQ(ends, 1);
  }
  Build({". . ."});
  ends = 0;
  Start(BasicCanonRandomGridAction::TemplateName, {}, {0, 0});
  EXPECT_EQ(ends, 1) << "no cells: it ends once, at once";
}

TEST_F(BoosterActions, ARocketBreaksEveryBlockUnderItsStraightPathAlsoOutsideItsCells) {
  Build({". c c", "# cc c", ". c c", ". . ."});
  // Its only cell is the far one; the blocks on the way are hit too, the column beside it is not.
  Start(BasicRocketAction::TemplateName, {{0, 3}}, {0, 0});
  Frames(120);
  EXPECT_EQ(StateAt(0, 1), GridState::Empty);
  EXPECT_EQ(StateAt(0, 2), GridState::Empty) << "it ends several frames over a cell: both blocks break";
  EXPECT_EQ(StateAt(0, 3), GridState::Empty);
  EXPECT_EQ(StateAt(1, 1), GridState::Cell);
  EXPECT_EQ(StateAt(1, 3), GridState::Cell);
  EXPECT_EQ(ends, 1);
}

TEST_F(BoosterActions, AnActionStartedAwayFromTheCellItWasLitForWorksOnItsOwnCells) {
  Build({"c . c", ". . .", "# . #"});
  UnitActionSO above{"Above"};
  above.unitActionPrefab.name = BasicBombAction::TemplateName;
  above.unitActions = {{UnitActionPosition::Top, 1}};
  above.GetEffectedGrids(At(-1, 1));  // lit over the left column
  above.ActionStart(At(1, 1), {}, {}, {});
  EXPECT_EQ(StateAt(1, 2), GridState::Empty) << "the block above where it started breaks";
  EXPECT_EQ(StateAt(-1, 2), GridState::Cell) << "not the one above the cell it was lit for";
}

}  // namespace
}  // namespace mk::test
