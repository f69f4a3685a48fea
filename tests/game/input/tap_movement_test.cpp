// The tap-to-move mode: a tap on a cell with units, then on another cell,
// flies the units there along arched paths, stacking them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "game/grid/CellShelter.h"
#include "game/input/ABPathFollower.h"
#include "game/input/GridTapButton.h"
#include "game/input/UnitTapMovement.h"
#include "tests/game/input/InputBoard.h"

namespace mk::testing {
namespace {

class TapMoveTest : public InputBoard {
 protected:
  void SetUp() override {
    MakeBoard(3, 3);
    hay = Kind("Hay", "StackableUnit");
  }
  Unit* Stack(int x, int z) { return UnitCreator::CreateGridUnit(Cell(x, z), false, hay); }
  UnitTapMovement* Mover(Unit* u) { return u->GetComponent<UnitTapMovement>(); }
  // Where the flight aims: the last anchor of the path the unit follows.
  static eng::Vec3 Aim(Unit* u) {
    return u->GetComponent<ABPathFollower>()->pathHolder->Path().Points().back();
  }
  // Cells tappable through a box on the surface layer, which the press mask then includes.
  void MakeCellsTappable() {
    for (GridCell* cell : GridManager::Instance()->GetGridSystem()->Cells()) {
      eng::GameObject& go = cell->GetCellShelter()->GetGameObject();
      go.AddComponent<eng::BoxCollider>(eng::Vec3{2.f, 0.2f, 2.f})->Center = {0.f, 0.1f, 0.f};
      go.SetLayer(Layer(UnitBaseMovement::StopLayer));
      go.AddComponent<GridTapButton>();
    }
    manager->dragAndDropObjectLayerMask =
        manager->dragAndDropObjectLayerMask | eng::LayerMask::FromLayer(Layer(UnitBaseMovement::StopLayer));
  }
  // A corner of the cell, clear of the units standing in its middle.
  eng::Vec3 CornerOf(int x, int z) const {
    return GridManager::Instance()->GetGridSystem()->GetWorldPosition({x, z}) + eng::Vec3{0.8f, 0.2f, -0.8f};
  }
  UnitData* hay = nullptr;
  eng::LogCapture log;
};

TEST_F(TapMoveTest, FlightAimsAboveTheUnitsAlreadyThereAndNeverBelowOne) {
  struct Case {
    float animY;
    int standing;
    float aimY;
  };
  const Case cases[] = {{0.f, 0, 1.f}, {0.5f, 0, 1.f}, {0.5f, 2, 2.5f}, {0.f, 2, 2.f}, {1.5f, 0, 1.5f}};
  int column = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aimY);
    MakeBoard(3, 3);
    CellShelter* target = Cell(1, 2)->GetCellShelter();
    target->stateParents.animParent = eng::CreateGameObject("anim", &target->GetTransform());
    target->stateParents.animParent->GetTransform().SetLocalPosition({0.f, c.animY, 0.f});
    for (int i = 0; i < c.standing; ++i) Stack(1, 2);
    Unit* flier = Stack(column, 0);
    Mover(flier)->MoveToCell(target);
    EXPECT_NEAR(Aim(flier).y, c.aimY, 1e-4f);
    EXPECT_NEAR(Aim(flier).x, target->GetTransform().Position().x, 1e-4f);
    Seconds(1.f);
    column = -column;
  }
}

TEST_F(TapMoveTest, AFlightStacksTheUnitOnItsCellAndASecondStartMidFlightIsIgnored) {
  Unit* base = Stack(1, 2);
  Unit* flier = Stack(-1, 0);
  UnitTapMovement* mover = Mover(flier);
  CellShelter* target = Cell(1, 2)->GetCellShelter();
  int ended = 0, ignored = 0;
  mover->StartRoutine(mover->MoveToCellIe(target, [&] { ++ended; }));
  ASSERT_TRUE(mover->isMoving);
  // The cell takes the unit at once; the flight carries it there.
  ASSERT_EQ(Cell(1, 2)->GetUnitList()->size(), 2u);
  EXPECT_EQ(Cell(1, 2)->GetUnitList()->at(1).Get(), flier);
  EXPECT_EQ(Cell(-1, 0)->GetGridState(), GridState::Empty);
  eng::Ref<eng::PathCreator> path = flier->GetComponent<ABPathFollower>()->pathHolder;
  ASSERT_TRUE(path);

  Frames(5);
  const eng::Vec3 midFlight = flier->GetTransform().Position();
  EXPECT_GT(midFlight.y, 2.f);  // on the arc
  mover->StartRoutine(mover->MoveToCellIe(Cell(0, 0)->GetCellShelter(), [&] { ++ignored; }));

  Seconds(1.f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(ignored, 0);
  EXPECT_FALSE(mover->isMoving);
  EXPECT_FALSE(path);  // the path object went with the flight
  EXPECT_EQ(flier->GetTransform().LocalRotation(), glm::identity<eng::Quat>());
  EXPECT_EQ(Cell(1, 2)->GetUnitList()->front().Get(), base);
  EXPECT_LT(glm::distance(flier->GetTransform().Position(), eng::Vec3{2.f, 1.f, 4.f}), 0.2f);
}

TEST_F(TapMoveTest, TappingACellWithUnitsThenAnotherSendsThemLastFirstATenthApart) {
  MakeCellsTappable();
  Frames(1);  // the buttons take their cells
  Unit* first = Stack(-1, 0);
  Unit* second = Stack(-1, 0);
  CellShelter* target = Cell(1, 2)->GetCellShelter();
  target->stateParents.animParent = eng::CreateGameObject("anim", &target->GetTransform());
  target->stateParents.animParent->GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
  Tap(CornerOf(-1, 0));
  Tap(CornerOf(1, 2));
  EXPECT_TRUE(Mover(second)->isMoving);
  EXPECT_FALSE(Mover(first)->isMoving);
  Seconds(0.1f);
  EXPECT_TRUE(Mover(first)->isMoving);
  Seconds(1.f);
  const auto* landed = Cell(1, 2)->GetUnitList();
  ASSERT_NE(landed, nullptr);
  ASSERT_EQ(landed->size(), 2u);
  EXPECT_EQ(landed->at(0).Get(), second);
  EXPECT_EQ(landed->at(1).Get(), first);
  // The first to leave aims at 1 (max(0.5, 1)); the next one above it, at 0.5 + 1.
  EXPECT_NEAR(second->GetTransform().Position().y, 1.f, 0.2f);
  EXPECT_NEAR(first->GetTransform().Position().y, 1.5f, 0.2f);
}

TEST_F(TapMoveTest, TappingAClosedCellCancelsTheSelectionWithoutMoving) {
  MakeCellsTappable();
  Frames(1);
  Unit* unit = Stack(-1, 0);
  Cell(1, 2)->SetGridState(GridState::Close);
  Tap(CornerOf(-1, 0));
  Tap(CornerOf(1, 2));
  Tap(CornerOf(0, 1));  // nothing is pending any more: an empty cell only takes the tap
  Seconds(1.f);
  EXPECT_FALSE(Mover(unit)->isMoving);
  EXPECT_EQ(unit->GetGridCell(), Cell(-1, 0));
  EXPECT_EQ(Cell(0, 1)->GetUnitList(), nullptr);
}

}  // namespace
}  // namespace mk::testing
