// Unit packs from the player's side: a three-cell pack held over free cells
// lights all three and lands on all three; one held half over the board's
// edge is refused whole and glides back to its slot.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/LevelDataSO.h"
#include "game/grid/GridCell.h"
#include "game/input/UnitHighLightManager.h"
#include "game/level/LevelSO.h"
#include "game/supply/UnitMovePack.h"
#include "game/supply/UnitPack.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

struct PackPlay : ::testing::Test {
  GameHarness game;

  void SetUp() override {
    game.Start();
    const int id = game.Session().LevelId("Level_PackField");
    ASSERT_GE(id, 0);
    game.Content().LevelData()->GetObjectData(DataTypes::Level)->CleanAndUpdate(std::to_string(id));
    game.Restart();
    ASSERT_EQ(game.BuiltLevel()->Name(), "Level_PackField");
    game.Seconds(4.f);
  }
  // A waiting pack of three units whose shape holds `position`, refilling the row until one comes.
  UnitPack* ThreeCellPack(UnitPackPositions position) {
    for (int fill = 0; fill < 20; ++fill) {
      for (const eng::Ref<Unit>& offer : UnitPlacementSlot::Instance()->GetInSlotUnits()) {
        eng::Transform* anchor = offer ? offer->GetTransform().Parent() : nullptr;
        eng::Transform* body = anchor ? anchor->Parent() : nullptr;
        UnitPack* pack =
            body && body->Parent() ? body->Parent()->GetGameObject().GetComponent<UnitPack>() : nullptr;
        if (!pack || pack->units.size() != 3) continue;
        const auto* want = pack->unitPos[static_cast<std::size_t>(position)].Get();
        for (const eng::Ref<eng::GameObject>& u : pack->units)
          if (u && &u->GetTransform().Parent()->GetGameObject() == want) return pack;
      }
      UnitPlacementSlot::Instance()->Refill();
      game.Seconds(2.f);
    }
    return nullptr;
  }
  // Where the finger goes so the held pack's middle hangs over `p` (a touch holds it one cell ahead).
  static eng::Vec3 FingerForPack(GridPosition p) {
    return play::Board().GetWorldPosition(p) + eng::Vec3{0.f, 1.f, -UnitMovePack::ZOffset};
  }
  std::vector<GridPosition> Cells(const UnitPack& pack, GridPosition mid) const {
    std::vector<GridPosition> cells;
    for (const eng::Ref<eng::GameObject>& u : pack.units) {
      const eng::Vec3 offset = u->GetTransform().Parent()->LocalPosition();
      cells.push_back({mid.x + static_cast<int>(std::lround(offset.x / 2.f)),
                       mid.z + static_cast<int>(std::lround(offset.z / 2.f))});
    }
    return cells;
  }
  void Hold(UnitPack& pack, eng::Vec3 finger) {
    const eng::Vec2 from = play::Screen(pack.units[0]->GetTransform().Position() + eng::Vec3{0.f, 0.3f, 0.f});
    const eng::Vec2 to = play::Screen(finger);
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

TEST_F(PackPlay, AThreeCellPackOverFreeCellsLightsThemAllAndLandsOnAllThree) {
  UnitPack* pack = ThreeCellPack(UnitPackPositions::Mid);
  ASSERT_NE(pack, nullptr) << "the pack slots offer a three-cell pack";
  const GridPosition mid{0, 0};  // the bottom row's free middle; every shape's other cells are free too
  std::vector<eng::Ref<Unit>> units;
  for (const eng::Ref<eng::GameObject>& u : pack->units) units.emplace_back(u->GetComponent<Unit>());
  const eng::Ref<UnitPack> held(pack);

  Hold(*pack, FingerForPack(mid));
  const std::vector<GridPosition> cells = Cells(*pack, mid);
  std::vector<GridPosition> lit;
  for (GridCell* c : UnitHighLightManager::Instance()->HighlightedCells())
    lit.push_back(c->GetGridPosition());
  EXPECT_EQ(lit, cells) << "the cells straight under all three units light at once";
  Release();
  game.Seconds(1.f);

  EXPECT_FALSE(held) << "the pack's object goes once its units are on the board";
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(units[i]);
    GridCell* cell = play::Board().GetGridCell(cells[i]);
    EXPECT_EQ(cell->GetGridState(), GridState::Unit);
    EXPECT_EQ(units[i]->GetGridCell(), cell);
  }
}

TEST_F(PackPlay, APackHalfOverTheBoardsEdgeIsRefusedWholeAndCanBePickedAgain) {
  UnitPack* pack = ThreeCellPack(UnitPackPositions::Right);
  ASSERT_NE(pack, nullptr);
  const eng::Vec3 home = pack->GetTransform().Position();
  Hold(*pack, FingerForPack({2, 1}));  // its right cell is beyond the last column
  game.ClearLog();
  Release();
  game.Seconds(1.f);
  EXPECT_LT(glm::distance(pack->GetTransform().Position(), home), 1e-2f) << "back in its slot";
  EXPECT_EQ(pack->units.size(), 3u);
  for (const eng::Ref<eng::GameObject>& u : pack->units) {
    ASSERT_TRUE(u);
    EXPECT_EQ(u->GetComponent<Unit>()->GetGridCell(), nullptr) << "no unit landed";
  }
  EXPECT_TRUE(pack->GetComponent<UnitMovePack>()->canMove) << "it can be picked up again";
}

}  // namespace
}  // namespace mk
