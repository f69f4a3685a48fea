// The tap-to-move level from the player's side: tap a stack's cell, then an
// empty cell, and the stack flies over one unit at a time and merges there.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

void Tap(GameHarness& game, eng::Vec3 world) { game.Session().Tap(play::Screen(world)); }

TEST(TapMoveFlow, TappingAStackThenAnEmptyCellSendsTheWholeStackThere) {
  GameHarness game;
  game.Start();
  const int id = game.Session().LevelId("Level_005");
  ASSERT_GE(id, 0);
  game.Content().LevelData()->GetObjectData(DataTypes::Level)->parameters.Value = std::to_string(id);
  game.Content().LevelData()->SaveData();
  game.Restart();
  ASSERT_EQ(game.BuiltLevel()->Name(), "Level_005");

  GridSystem& board = *GridManager::Instance()->GetGridSystem();
  GridCell* stack = board.GetGridCell({0, 2});  // "eee"
  GridCell* empty = board.GetGridCell({-1, 2});
  ASSERT_EQ(stack->GetUnitList()->size(), 3u);
  ASSERT_EQ(empty->GetGridState(), GridState::Empty);
  const auto top = [&](GridCell* c) {
    return board.GetWorldPosition(c->GetGridPosition()) + eng::Vec3{0.f, 1.f, 0.f};
  };

  Tap(game, top(stack));
  Tap(game, top(empty));
  game.Seconds(2.f);
  // Landed together, equal eggs merge up the line.
  EXPECT_EQ(empty->GetGridState(), GridState::Unit);
  ASSERT_NE(empty->GetBaseUnit(), nullptr);
  EXPECT_NE(empty->GetBaseUnit()->GetUnitSo()->Name(), "Egg");
  EXPECT_EQ(stack->GetGridState(), GridState::Empty);
}

}  // namespace
}  // namespace mk
