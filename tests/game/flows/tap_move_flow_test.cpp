// The tap-to-move level from the player's side: tap a stack's cell, then an
// empty cell, and the stack flies over one unit at a time and merges there.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UnitData.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/states/GridUnitState.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/ui/StackCountBadges.h"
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

  // Eggs whose actions end on their new cell stay there: they are never reported as collected.
  int eggsCollected = 0;
  eng::Subscription collected = MissionEventListener::ItemCollected.Subscribe(
      [&](const PrefabData* item, MissionType, eng::GameObject*) {
        eggsCollected += item && item->Name() == "Egg";
      });
  Tap(game, top(stack));
  Tap(game, top(empty));
  game.Seconds(2.f);
  EXPECT_EQ(eggsCollected, 0);
  // Landed together, equal eggs merge up the line.
  EXPECT_EQ(empty->GetGridState(), GridState::Unit);
  ASSERT_NE(empty->GetBaseUnit(), nullptr);
  EXPECT_NE(empty->GetBaseUnit()->GetUnitSo()->Name(), "Egg");
  EXPECT_EQ(stack->GetGridState(), GridState::Empty);
}

TEST(TapMoveFlow, StacksShowTheirCountAndATappedStackShowsItIsChosen) {
  GameHarness game;
  game.Start();
  std::string error;
  ASSERT_TRUE(game.Session().StartLevel(game.Session().LevelId("Level_005"), error)) << error;
  game.Seconds(1.f);
  auto* badges = eng::FindObjectOfType<StackCountBadges>();
  ASSERT_NE(badges, nullptr);
  std::vector<std::string> shown = badges->ShownTexts();
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x2", "x3"})) << "a single egg shows no badge";

  GridSystem& board = *GridManager::Instance()->GetGridSystem();
  GridCell* stack = board.GetGridCell({0, 2});  // "eee"
  auto* base = dynamic_cast<GridUnitState*>(stack->GetCellShelter()->unitState.Get());
  ASSERT_NE(base, nullptr);
  eng::GameObject* marker = base->highlight.Get();
  ASSERT_NE(marker, nullptr);
  const eng::Vec3 top = board.GetWorldPosition(stack->GetGridPosition()) + eng::Vec3{0.f, 1.f, 0.f};
  Tap(game, top);
  EXPECT_TRUE(marker->ActiveSelf()) << "the chosen stack lights up";
  Tap(game, top);  // a second tap on it drops the choice
  EXPECT_FALSE(marker->ActiveSelf());

  Tap(game, top);
  Tap(game, board.GetWorldPosition({1, 3}) + eng::Vec3{0.f, 1.f, 0.f});  // onto the single egg "e"
  EXPECT_FALSE(marker->ActiveSelf()) << "sent: the choice is over";
}

}  // namespace
}  // namespace mk
