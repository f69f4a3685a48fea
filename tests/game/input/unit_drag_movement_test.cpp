// An ordinary unit under the finger: picked, held ahead of the finger, handed
// to the drop rules on release, and its glides onto a cell or back.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/grid/CellShelter.h"
#include "game/input/MergeDropRules.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitDragMovement.h"
#include "game/ui/AnimManager.h"
#include "tests/game/input/InputBoard.h"

namespace mk::testing {
namespace {

// Runs a move routine as a nested routine and notes when it hands back.
class MoveDriver : public eng::Component {
 public:
  eng::Routine CellIe(eng::Ref<UnitBaseMovement> m) {
    co_await m->MoveToCellIe(nullptr, [this] { calledAt = eng::Time::Seconds(); });
    endedAt = eng::Time::Seconds();
  }
  eng::Routine PosIe(eng::Ref<UnitBaseMovement> m, eng::Vec3 to) {
    co_await m->MoveToPos(
        to, [this] { calledAt = eng::Time::Seconds(); }, false);
    endedAt = eng::Time::Seconds();
  }
  double calledAt = -1, endedAt = -1;
};

class UnitDragTest : public InputBoard {
 protected:
  void SetUp() override {
    MakeBoard(3, 3);
    kind = Kind("Chick");
    slotUnit = UnitCreator::CreateUnit(kSlot, kind);
    drag = slotUnit->GetComponent<UnitDragMovement>();
    ASSERT_NE(drag, nullptr);
    drag->CanMoveControl(true);  // the slot's arrival
    eng::CreateGameObject("rules")->AddComponent<MergeDropRules>();
    Frames(1);  // the rules register on their first frame
  }
  // Picks the unit in its slot and lets it go where the finger puts it over the board.
  void DragFromSlotTo(eng::GameObject* unit, eng::Vec3 finger) {
    Press(unit->GetTransform().Position() + eng::Vec3{0.f, 0.3f, 0.f});
    DragTo(finger);
    Release(finger);
  }
  static constexpr eng::Vec3 kSlot{0.f, 0.f, -4.f};
  UnitData* kind = nullptr;
  eng::GameObject* slotUnit = nullptr;
  UnitDragMovement* drag = nullptr;
  eng::LogCapture log;
};

TEST_F(UnitDragTest, PickedUnitFollowsTheFingerAndLandsOnTheCellItHangsOver) {
  Unit* onBoard = Place(0, 1, kind);
  auto* other = onBoard->GetComponent<UnitDragMovement>();
  other->CanMoveControl(true);
  AnimManager* anim = slotUnit->GetComponent<AnimManager>();
  const eng::Vec3 resting = anim->animParent->GetTransform().LocalScale();

  Press(kSlot + eng::Vec3{0.f, 0.3f, 0.f});
  EXPECT_TRUE(log.Contains("On Selected!"));
  EXPECT_TRUE(drag->isMoving);
  EXPECT_EQ(broadcasts, std::vector<bool>{true});
  // Every other unit is surface while one is dragged; the dragged one stays pickable.
  EXPECT_EQ(onBoard->GetGameObject().Layer(), Layer(UnitBaseMovement::StopLayer));
  EXPECT_EQ(slotUnit->Layer(), Layer(UnitBaseMovement::MoveLayer));

  DragTo({2.f, 0.f, 2.f});
  // Held 2 ahead of the surface point, at the point's height raised to 0.25: over cell (1, 2).
  const eng::Vec3 held = slotUnit->GetTransform().Position();
  EXPECT_NEAR(held.x, 2.f, 0.05f);
  EXPECT_FLOAT_EQ(held.y, 0.25f);
  EXPECT_NEAR(held.z, 4.f, 0.05f);
  EXPECT_GT(anim->animParent->GetTransform().LocalScale().x, resting.x);

  Release({2.f, 0.f, 2.f});
  EXPECT_TRUE(log.Contains("On Dropped!"));
  EXPECT_FALSE(log.Contains("Can Not Drop Here!"));
  EXPECT_FALSE(drag->isMoving);
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));
  EXPECT_EQ(onBoard->GetGameObject().Layer(), Layer(UnitBaseMovement::MoveLayer));
  Unit* dropped = slotUnit->GetComponent<Unit>();
  EXPECT_EQ(dropped->GetGridCell(), Cell(1, 2));
  Frames(1);
  EXPECT_FALSE(drag->canMove);  // switched off from the frame after the release

  Seconds(1.f);
  EXPECT_EQ(slotUnit->GetTransform().Position(),
            GridManager::Instance()->GetGridSystem()->GetWorldPosition({1, 2}));
  EXPECT_TRUE(drag->canMove);  // the level lets landed units be picked again
}

TEST_F(UnitDragTest, AUnitReleasedOffTheBoardGlidesBackToItsSlot) {
  DragFromSlotTo(slotUnit, {8.f, 0.f, -6.f});
  EXPECT_TRUE(log.Contains("Can Not Drop Here!"));
  EXPECT_EQ(slotUnit->GetComponent<Unit>()->GetGridCell(), nullptr);
  Frames(1);
  EXPECT_FALSE(drag->canMove);
  Seconds(1.f);
  EXPECT_EQ(slotUnit->GetTransform().Position(), kSlot);
  EXPECT_TRUE(drag->canMove);  // sent back with its touch trigger on
}

TEST_F(UnitDragTest, AUnitThatCannotMoveIsNeitherPickedNorMoved) {
  drag->CanMoveControl(false);
  slotUnit->SetLayer(Layer(UnitBaseMovement::MoveLayer));  // even when the layer says otherwise
  Press(kSlot + eng::Vec3{0.f, 0.3f, 0.f});
  DragTo({2.f, 0.f, 2.f});
  EXPECT_FALSE(log.Contains("On Selected!"));
  EXPECT_TRUE(broadcasts.empty());
  drag->OnTouching({2.f, 0.f, 2.f});
  EXPECT_EQ(slotUnit->GetTransform().Position(), kSlot);
}

TEST_F(UnitDragTest, AfterDropSwitchDecidesWhetherALandedUnitCanBePickedAgain) {
  for (bool after : {false, true}) {
    SCOPED_TRACE(after);
    UnitAfterDropController::Instance()->SetAfterDrop(after);
    eng::GameObject* go = UnitCreator::CreateUnit(kSlot + eng::Vec3{after ? 3.f : -3.f, 0.f, 0.f}, kind);
    auto* m = go->GetComponent<UnitDragMovement>();
    m->CanMoveControl(true);
    DragFromSlotTo(go, {after ? 2.f : -2.f, 0.f, 0.f});  // hangs over row 1
    Seconds(1.f);
    EXPECT_EQ(go->GetComponent<Unit>()->GetGridCell(), Cell(after ? 1 : -1, 1));
    EXPECT_EQ(go->GetTransform().LocalPosition(), eng::Vec3(0.f));
    EXPECT_EQ(m->canMove, after);
    EXPECT_EQ(go->Layer(), Layer(after ? UnitBaseMovement::MoveLayer : UnitBaseMovement::StopLayer));
  }
  // A unit sent back to its slot can be picked again whatever the switch says.
  DragFromSlotTo(slotUnit, {8.f, 0.f, -6.f});
  Seconds(1.f);
  EXPECT_EQ(slotUnit->GetTransform().Position(), kSlot);
  EXPECT_TRUE(drag->canMove);
}

TEST_F(UnitDragTest, GlideOfFourHandsOverAfterHalfOrAllOfItPlusABeat) {
  // Millisecond frames, so the hand-over times show to the millisecond.
  constexpr float kMs = 0.001f;
  auto* driver = eng::CreateGameObject("driver")->AddComponent<MoveDriver>();
  eng::GameObject* stackable = UnitCreator::CreateUnit({0.f, 0.f, 0.f}, Kind("Hay", "StackableUnit"));
  struct Case {
    const char* what;
    eng::GameObject* unit;
    bool toCell;
    double handOver;
  };
  const Case cases[] = {
      {"drag onto a cell", slotUnit, true, 0.065 + 0.0325},
      {"drag back", slotUnit, false, 0.13 + 0.0325},
      {"tap-mode back", stackable, false, 0.065 + 0.0325},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* m = c.unit->GetComponent<UnitBaseMovement>();
    c.unit->GetTransform().SetLocalPosition(c.toCell ? eng::Vec3{0.f, 0.f, 4.f} : eng::Vec3{0.f});
    driver->calledAt = driver->endedAt = -1;
    const double t0 = Now();
    driver->StartRoutine(c.toCell ? driver->CellIe(m) : driver->PosIe(m, {0.f, 0.f, 4.f}));
    engine.RunFrames(300, kMs);
    EXPECT_NEAR(driver->calledAt - t0, c.handOver, 0.0025);
    EXPECT_NEAR(driver->endedAt - t0, c.handOver, 0.0025);
    EXPECT_EQ(c.unit->GetTransform().LocalPosition(), (c.toCell ? eng::Vec3(0.f) : eng::Vec3(0.f, 0.f, 4.f)));
  }
}

}  // namespace
}  // namespace mk::testing
