/*
 * Checks how a unit moves outside the player's hand: the layer that decides whether it can be
 * picked up, the instant snap, and the glide that runs over several frames. Each test gets one
 * fresh unit and a driver on a separate object, which awaits the glide and notes the engine time
 * when it returns. Glides advance only while frames are run, so a test starts one, steps the
 * engine, and then reads position, canMove and layer. The last test uses a bare base component,
 * whose move routines do nothing.
 */
#include <gtest/gtest.h>

#include "UnitBoardFixture.h"
#include "engine/physics/Layers.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitBaseMovement.h"

namespace mk::testing {
namespace {

// Runs a glide as a nested routine and notes when it hands back.
class GlideDriver : public eng::Component {
 public:
  // The parameters are taken by value because a coroutine keeps them in its frame, where they last
  // across the wait; references to the caller's temporaries would not.
  eng::Routine GlideIe(eng::Ref<UnitBaseMovement> movement, eng::Vec3 to, bool touch, bool full) {
    co_await movement->DoLocalMoveIe(to, 0.f, touch, full);
    endedAt = eng::Time::Seconds();
  }
  // -1 means no glide has returned yet. Engine time does not go below zero, so it cannot be taken
  // for a real end.
  double endedAt = -1;
};

class UnitMovementTest : public UnitBoard {
 protected:
  void SetUp() override {
    go = UnitCreator::CreateUnit({0.f, 0.f, 0.f}, Kind("A"));
    movement = go->GetComponent<UnitBaseMovement>();
    driver = eng::CreateGameObject("driver")->AddComponent<GlideDriver>();
  }
  int Layer() const { return go->Layer(); }
  static int Named(const char* name) { return eng::Layers::NameToLayer(name); }

  eng::GameObject* go = nullptr;
  UnitBaseMovement* movement = nullptr;
  GlideDriver* driver = nullptr;
};

// A drag elsewhere puts a resting unit on the area layer without touching canMove. When the drag
// ends, the layer is worked out from canMove again, so the last check has the same rule for every
// row.
TEST_F(UnitMovementTest, LayerFollowsCanMoveExceptWhileAnotherUnitIsDragged) {
  struct Case {
    bool canMove, isMoving, dragStarted;
    const char* layer;
  };
  const Case cases[] = {
      {true, false, false, "DragAndDropObject"}, {false, false, false, "DragAndDropArea"},
      {true, false, true, "DragAndDropArea"},    {false, false, true, "DragAndDropArea"},
      {true, true, true, "DragAndDropObject"},  // the dragged unit itself ignores the broadcast
  };
  for (const Case& c : cases) {
    movement->isMoving = c.isMoving;
    movement->CanMoveControl(c.canMove);
    // Sent after CanMoveControl, which sets the layer itself and would otherwise cover up the
    // effect of the broadcast.
    if (c.dragStarted) movement->OnTouchingAnotherObject(true);
    EXPECT_EQ(Layer(), Named(c.layer)) << c.canMove << c.isMoving << c.dragStarted;
    movement->OnTouchingAnotherObject(false);
    EXPECT_EQ(Layer(), Named(c.canMove ? "DragAndDropObject" : "DragAndDropArea"));
  }
}

TEST_F(UnitMovementTest, SnapFollowsTheLevelsAfterDropSwitch) {
  for (bool after : {false, true}) {
    UnitAfterDropController::Instance()->SetAfterDrop(after);
    // Moved away first, so that the second pass really has to snap and does not find the unit
    // already in place.
    go->GetTransform().SetLocalPosition({3.f, 0.f, 3.f});
    movement->SnapMoveFast({1.f, 2.f, 3.f});
    EXPECT_EQ(go->GetTransform().LocalPosition(), eng::Vec3(1.f, 2.f, 3.f));
    // The snap itself grants or withdraws the right to pick the unit up, following the switch; the
    // test never calls CanMoveControl.
    EXPECT_EQ(movement->canMove, after);
    EXPECT_EQ(Layer(), Named(after ? "DragAndDropObject" : "DragAndDropArea"));
  }
}

TEST_F(UnitMovementTest, GlideOfFourUnitsTakesThirteenHundredths) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full);
    go->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
    const double t0 = Now();
    // Cleared for each pass, or the end time of the first glide could stand in for a second one
    // that never returned.
    driver->endedAt = -1;
    driver->StartRoutine(driver->GlideIe(movement, {0.f, 0.f, 4.f}, false, full));
    // Runs 12 frames, enough for both lengths. The glide can only end on a frame, hence the
    // tolerance of 1/60 s.
    Seconds(0.2f);
    EXPECT_NEAR(driver->endedAt - t0, full ? 0.13 : 0.065, 1.0 / 60);
    EXPECT_EQ(go->GetTransform().LocalPosition(), eng::Vec3(0.f, 0.f, 4.f));
  }
}

TEST_F(UnitMovementTest, LandingReenablesPickUpOnlyWhenAsked) {
  for (bool touch : {false, true}) {
    movement->CanMoveControl(false);
    go->GetTransform().SetLocalPosition({0.f, 0.f, 2.f});
    driver->StartRoutine(driver->GlideIe(movement, {0.f, 0.f, 0.f}, touch, true));
    Frames(2);
    // After two frames the unit is still on its way from 2 units off, so even with touch set it
    // must not be ready for pick-up before it lands.
    EXPECT_FALSE(movement->canMove);
    Seconds(1.f);
    EXPECT_EQ(movement->canMove, touch);
    EXPECT_EQ(Layer(), Named(touch ? "DragAndDropObject" : "DragAndDropArea"));
  }
  // A glide to where it stands still lands.
  movement->CanMoveControl(false);
  // Start and target are both zero here. The landing step must still run, or the unit would stay
  // locked.
  driver->StartRoutine(driver->GlideIe(movement, {0.f, 0.f, 0.f}, true, true));
  Seconds(1.f);
  EXPECT_TRUE(movement->canMove);
}

TEST_F(UnitMovementTest, BaseMoveRoutinesEndAtOnceWithoutCallingBack) {
  // The "Unit" template carries the drag movement; the base alone sits on a bare object.
  eng::GameObject* bare = eng::CreateGameObject("bare");
  auto* base = bare->AddComponent<UnitBaseMovement>();
  bool called = false;
  // The callback would set called and the target is 5 units away, so a base routine that moved or
  // called back would show in the checks after 30 frames.
  driver->StartRoutine(base->MoveToPos(
      {5.f, 0.f, 0.f}, [&] { called = true; }, true));
  driver->StartRoutine(base->MoveToCellIe(nullptr, [&] { called = true; }));
  Frames(30);
  EXPECT_FALSE(called);
  EXPECT_EQ(bare->GetTransform().LocalPosition(), eng::Vec3(0.f));
}

}  // namespace
}  // namespace mk::testing
