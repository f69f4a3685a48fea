// The shipped merge mode, played headless: its rules come with the level and
// a unit dropped on an equal one merges through the shipped action asset.
#include <gtest/gtest.h>

#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/input/MergeDropRules.h"
#include "game/input/MergeHighlightRules.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/units/Unit.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitCreator.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

TEST(RulesFlow, TheMergeModeDropsAndMergesOnTheFirstLevel) {
  GameHarness game;
  game.Start();
  game.Frames(3);
  // The scene holds the managers (a bare instance would be made on its own object).
  EXPECT_EQ(UnitDropManager::Instance()->GetGameObject().Name(), "UnitManager");
  EXPECT_EQ(UnitHighLightManager::Instance()->GetGameObject().Name(), "UnitManager");
  EXPECT_NE(dynamic_cast<MergeDropRules*>(UnitDropManager::Instance()->dropRules.Get()), nullptr);
  EXPECT_NE(dynamic_cast<MergeHighlightRules*>(UnitHighLightManager::Instance()->highlightRules.Get()),
            nullptr);

  GridCell* cell = GridManager::Instance()->GetGridCellAtGridPosition({0, 2});  // a chick by design
  ASSERT_NE(cell->GetBaseUnit(), nullptr);
  const auto* chick = cell->GetBaseUnit()->GetUnitSo();
  ASSERT_EQ(chick->Name(), "Chick");
  ASSERT_EQ(chick->actions.size(), 1u);
  EXPECT_EQ(chick->actions.front()->Name(), "Merge");

  const eng::Vec3 over = GridManager::Instance()->GetGridSystem()->GetWorldPosition({0, 2});
  eng::GameObject* mover = UnitCreator::CreateUnit(over, chick);
  UnitDropManager::Instance()->OnDrop(mover);
  game.Seconds(1.f);
  ASSERT_NE(cell->GetBaseUnit(), nullptr);
  EXPECT_EQ(cell->GetBaseUnit()->GetUnitSo()->Name(), "Hen");
  EXPECT_TRUE(game.Logged("EndAction!"));

  eng::GameObject* stray = UnitCreator::CreateUnit(over + eng::Vec3(0.f, 0.f, 40.f), chick);
  UnitDropManager::Instance()->OnDrop(stray);
  EXPECT_TRUE(game.Logged("Can Not Drop Here!"));
  EXPECT_EQ(stray->GetComponent<Unit>()->GetGridCell(), nullptr);
}

}  // namespace
}  // namespace mk
