// Boosters from the player's side: a bomb dragged over the board lights what
// it would hit, fires 0.25 s after it settles and breaks those blocks; every
// 30 broken blocks grant a booster at the tag, and the tag sells one.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UiPrefabData.h"
#include "game/data/UnitData.h"
#include "game/economy/CanBuyControl.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/input/UnitHighLightManager.h"
#include "game/level/LevelSO.h"
#include "game/level/RandomBoosterSpawnAction.h"
#include "game/units/BoosterUnit.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

struct BoosterPlay : ::testing::Test {
  GameHarness game;

  // The booster yard with the grant counter at `broken`, past its goals card.
  void StartYard(int broken) {
    game.Start();
    const int id = game.Session().LevelId("Level_BoosterYard");
    ASSERT_GE(id, 0);
    game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate(std::to_string(id));
    Counter().CleanAndUpdate(std::to_string(broken));
    game.Restart();
    ASSERT_EQ(game.BuiltLevel()->Name(), "Level_BoosterYard");
    game.Seconds(4.f);
  }
  BaseData& Counter() { return *game.Content().Db().Find<BaseData>("RandomBooster"); }
  RandomBoosterSpawnAction& Spawn() { return *eng::FindObjectOfType<RandomBoosterSpawnAction>(); }
  std::string Label() { return Spawn().uiElements.remainingCountTmp->Value; }
  GridCell* Cell(GridPosition p) { return play::Board().GetGridCell(p); }
  // Presses on the unit and holds it so it hangs over `cell`, without letting go.
  void Hold(Unit* unit, GridCell* cell) {
    const eng::Vec2 from = play::Screen(unit->GetTransform().Position() + eng::Vec3{0.f, 0.4f, 0.f});
    const eng::Vec2 to = play::Screen(play::FingerFor(cell));
    play::PressAndHold(game, from, to);
    _held = to;
  }
  void Release() {
    game.Session().Release(_held);
    game.Frames(1);
  }

 private:
  eng::Vec2 _held{0.f};
};

TEST_F(BoosterPlay, ABombLightsItsBlocksMidDragFiresAfterItSettlesAndBreaksThemInTurn) {
  StartYard(0);
  GridCell* bombCell = Cell({0, 1});
  ASSERT_NE(bombCell->GetBaseUnit(), nullptr);
  const eng::Ref<Unit> bomb(bombCell->GetBaseUnit());
  ASSERT_EQ(bomb->GetUnitSo()->Name(), "Bomb");
  GridCell* target = Cell({-1, 3});
  ASSERT_EQ(target->GetGridState(), GridState::Empty);

  // Its pattern's block cells light, in the pattern's order; the cell it would land on does not.
  Hold(bomb.Get(), target);
  std::vector<GridPosition> lit;
  for (GridCell* c : UnitHighLightManager::Instance()->HighlightedCells())
    lit.push_back(c->GetGridPosition());
  const std::vector<GridPosition> blocks{{-2, 3}, {0, 3}, {-1, 4}, {-1, 5}, {-2, 4}, {0, 4}};
  EXPECT_EQ(lit, blocks);
  Release();

  double settled = -1, fired = -1;
  std::vector<double> broke(blocks.size(), -1);
  std::vector<int> before;
  for (const GridPosition& p : blocks) before.push_back(GridCanClose::BlockCount(*Cell(p)));
  for (int frame = 0; frame < 150; ++frame) {
    game.Frames(1);
    const double now = eng::Time::Seconds();
    if (settled < 0 && target->GetGridState() == GridState::Unit) settled = now;  // dropped: it glides there
    if (settled >= 0 && fired < 0 && target->GetGridState() == GridState::Empty) fired = now;
    for (std::size_t i = 0; i < blocks.size(); ++i)
      if (broke[i] < 0 && (Cell(blocks[i])->GetGridState() != GridState::Cell ||
                           GridCanClose::BlockCount(*Cell(blocks[i])) < before[i]))
        broke[i] = now;
  }
  ASSERT_GE(settled, 0.);
  ASSERT_GE(fired, 0.) << "the bomb fired and its cell is empty again";
  EXPECT_GE(fired - settled, BoosterUnit::FireDelay);
  EXPECT_EQ(bombCell->GetGridState(), GridState::Empty);
  // One block each, in the pattern's order, 0.025 s apart, after the blast.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(broke[i], 0.) << "every block cell lost a block";
    EXPECT_GE(broke[i], fired);
    if (i > 0) {
      EXPECT_GT(broke[i], broke[i - 1]);
    }
  }
  // Each wait ends on a frame: at 1/60 s five waits of 0.025 s take 8 to 10 frames.
  EXPECT_GE(broke.back() - broke.front(), 5 * 0.025 - 0.5 / 60);
  EXPECT_LE(broke.back() - broke.front(), 10.5 / 60);
  EXPECT_FALSE(bomb) << "the bomb went once its action ended";
}

TEST_F(BoosterPlay, ThirtyBrokenBlocksGrantABoosterThatWaitsAndTheLabelIsBackAt30OncePlaced) {
  StartYard(27);
  EXPECT_EQ(Label(), "3");
  Unit* bomb = Cell({0, 1})->GetBaseUnit();
  ASSERT_NE(bomb, nullptr);
  play::Drag(game, bomb, play::FingerFor(Cell({-1, 3})));
  game.Seconds(3.f);
  // Six blocks broke: the third granted a booster, the rest did not count while it waits.
  Unit* granted = Spawn().WaitingBooster();
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(granted->GetUnitSo()->prefabDataType, PrefabDataTypes::Boaster);
  EXPECT_EQ(Label(), "");
  EXPECT_EQ(Counter().parameters.Value, "30");
  EXPECT_FALSE(Spawn().canBuyControl->childElements.canvas->ActiveSelf()) << "no buying while one waits";

  play::Drag(game, granted, play::FingerFor(Cell({1, 2})));
  game.Frames(2);
  EXPECT_EQ(Spawn().WaitingBooster(), nullptr);
  EXPECT_EQ(Label(), "30");
  EXPECT_EQ(Counter().parameters.Value, "0");
  EXPECT_TRUE(Spawn().canBuyControl->childElements.canvas->ActiveSelf());
}

TEST_F(BoosterPlay, TheCounterIsKeptAcrossARestartAndTheTagSellsOneBooster) {
  StartYard(12);
  EXPECT_EQ(Label(), "18");
  game.Restart();
  game.Seconds(4.f);
  EXPECT_EQ(Counter().parameters.Value, "12");
  EXPECT_EQ(Label(), "18");

  BaseData& coins = *game.Content().Db().Find<UiPrefabData>("Coin")->baseData;
  const int before = std::stoi(coins.parameters.Value);
  const auto corners =
      Spawn().canBuyControl->childElements.defaultState->GetComponent<eng::RectTransform>()->WorldCorners();
  game.Session().Tap(play::Screen((corners[0] + corners[2]) * 0.5f));
  ASSERT_NE(Spawn().WaitingBooster(), nullptr);
  EXPECT_EQ(std::stoi(coins.parameters.Value), before - 20);
  Unit* bought = Spawn().WaitingBooster();
  Spawn().BuyRandomBooster();  // one waits: nothing more is sold
  EXPECT_EQ(Spawn().WaitingBooster(), bought);
  EXPECT_EQ(std::stoi(coins.parameters.Value), before - 20);
}

}  // namespace
}  // namespace mk
