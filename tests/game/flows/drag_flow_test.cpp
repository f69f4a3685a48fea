// Dragging in the real game scene: the board's cells are the drag surface and
// a unit released where it stood goes back onto its own cell.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitDragMovement.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

TEST(DragFlow, ABoardUnitFollowsTheFingerOverTheCellsAndReleasedOnItsCellGoesBack) {
  GameHarness game;
  game.Start();
  game.Seconds(1.f);
  Unit* unit = nullptr;
  for (GridCell* cell : GridManager::Instance()->GetGridSystem()->Cells())
    if (Unit* u = cell->GetBaseUnit(); u && cell->GetGridPosition().z > 0 && !unit) unit = u;
  ASSERT_NE(unit, nullptr) << "the first level has a unit above its first row";
  auto* drag = unit->GetComponent<UnitDragMovement>();
  ASSERT_TRUE(drag->canMove);
  GridCell* home = unit->GetGridCell();
  const eng::Vec3 stand = unit->GetTransform().Position();

  const eng::Camera* camera = eng::Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](eng::Vec3 w) {
    const eng::Vec3 s = camera->WorldToScreenPoint(w);
    return eng::Vec2{s.x, s.y};
  };
  eng::Input& input = eng::Input::Current();
  input.PushPointerDown(screen(stand + eng::Vec3{0.f, 0.4f, 0.f}));
  game.Frames(1);
  EXPECT_TRUE(game.Logged("On Selected!"));
  EXPECT_TRUE(drag->isMoving);

  // With the finger on the cell one row down, the unit hangs 2 ahead: over its own cell.
  // The finger touches the cells' drag surface, which stands a little above the tiles.
  const eng::Vec3 over = GridManager::Instance()->GetGridSystem()->GetWorldPosition(home->GetGridPosition() +
                                                                                    GridPosition{0, -1}) +
                         eng::Vec3{0.f, 1.f, 0.f};
  input.PushPointerMove(screen(over));
  game.Frames(1);
  EXPECT_NEAR(unit->GetTransform().Position().x, over.x, 0.1f);
  EXPECT_NEAR(unit->GetTransform().Position().z, over.z + 2.f, 0.3f);
  EXPECT_GE(unit->GetTransform().Position().y, 0.25f);

  input.PushPointerUp(screen(over));
  game.Frames(1);
  EXPECT_TRUE(game.Logged("On Dropped!"));
  EXPECT_TRUE(game.Logged("Can Not Drop Here!"));
  game.Seconds(1.f);
  EXPECT_EQ(unit->GetGridCell(), home);
  EXPECT_LT(glm::distance(unit->GetTransform().Position(), stand), 1e-3f);
  EXPECT_TRUE(drag->canMove);
}

}  // namespace
}  // namespace mk
