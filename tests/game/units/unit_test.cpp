/*
 * Checks how units are built from their kinds, placed on cells, moved, merged, rewarded and
 * removed, and how finished actions and drops reach the level's out-of-move check. The fixture
 * supplies one unit kind and a small board; a test then makes units through UnitCreator or Place,
 * acts on them and compares what the unit, its cell and the UnitManager list each report. Events
 * are subscribed to before the action under test, because several fire inside the call itself.
 * Timed steps are driven by Seconds, with the checks placed on either side of the moment something
 * should happen.
 */
#include <gtest/gtest.h>

#include "UnitBoardFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Animator.h"
#include "game/data/BaseData.h"
#include "game/data/UiPrefabData.h"
#include "game/input/UnitBaseMovement.h"
#include "game/level/LevelManager.h"
#include "game/level/WorkAction.h"
#include "game/ui/AnimManager.h"
#include "game/units/DefaultUnit.h"
#include "game/units/StackableUnit.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk::testing {
namespace {

class UnitTest : public UnitBoard {
 protected:
  void SetUp() override {
    a = Kind("A");
    // The tests address this board with a first coordinate from -1 to 1 and a second from 0 to 2.
    MakeBoard(3, 3);
  }
  UnitData* a = nullptr;
};

TEST_F(UnitTest, TemplatesBuildAPickableToyUnit) {
  settings.boardSettings.gridCellSize = {3.f, 3.f};
  // The cell size has to be in the level data before a unit is created, since the collider checked
  // below is scaled by it.
  LevelCreateManager::SetLevelData(&settings, {});
  // The name serves as both the kind's name and its template's, so one string selects the template
  // and tells the checks which case they are in.
  for (const char* name : {"Unit", "StackableUnit"}) {
    SCOPED_TRACE(name);
    UnitData* kind = Kind(name, name);
    kind->visual.size = {0.5f, 1.f, 0.5f};
    eng::GameObject* go = UnitCreator::CreateUnit({1.f, 0.f, 4.f}, kind);
    ASSERT_NE(go, nullptr);
    auto* unit = go->GetComponent<GridBaseUnit>();
    ASSERT_NE(unit, nullptr);
    // Holds both ways: the DefaultUnit component must be there for "Unit" and must be absent for
    // "StackableUnit".
    EXPECT_EQ(std::string(name) == "Unit", go->GetComponent<DefaultUnit>() != nullptr);
    EXPECT_EQ(unit->unitMovement.Get(), go->GetComponent<UnitBaseMovement>());
    ASSERT_TRUE(unit->animManager);
    EXPECT_EQ(unit->unitMovement->animManager, unit->animManager);
    EXPECT_EQ(unit->GetUnitSo()->Name(), name);
    EXPECT_EQ(unit->LastDropPosition, eng::Vec3(1.f, 0.f, 4.f));
    EXPECT_EQ(unit->GetGridCell(), nullptr);
    EXPECT_EQ(go->Layer(), eng::Layers::NameToLayer("DragAndDropObject"));
    // A dragged unit's box fits the model at the level's cell size, standing on the unit's origin;
    // a tap-moved unit has none, so a tap reaches its cell.
    auto* box = go->GetComponent<eng::BoxCollider>();
    if (std::string(name) == "Unit") {
      ASSERT_NE(box, nullptr);
      // The visual size times the cell size: 0.5 * 3 = 1.5 across and 1 * 3 = 3 high. The centre
      // sits half the height up, at 1.5, which puts the box's bottom at the origin.
      EXPECT_EQ(box->Size, eng::Vec3(1.5f, 3.f, 1.5f));
      EXPECT_EQ(box->Center, eng::Vec3(0.f, 1.5f, 0.f));
    } else {
      EXPECT_EQ(box, nullptr);
    }
    auto* animator = go->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(unit->animManager->animParent->GetTransform().IsChildOf(go->GetTransform()));
  }
}

TEST_F(UnitTest, GridUnitsStandUnderTheCellsUnitParent) {
  UnitData* b = Kind("B");
  InitialGridBoard design;
  // Order matters: the single-unit call takes the first entry, a, while the multiple-unit call
  // builds both and keeps them in this order.
  design.units = {a, b};
  Cell(1, 1)->SetGridBoard(&design);
  Cell(0, 2)->SetGridBoard(&design);

  // This cell has no design set, so the kind can only come from the argument.
  Unit* given = UnitCreator::CreateGridUnit(Cell(0, 0), true, b);
  Unit* fromDesign = UnitCreator::CreateGridUnit(Cell(0, 2), false);
  const auto* stack = UnitCreator::CreateMultipleCellUnit(Cell(1, 1));
  ASSERT_TRUE(given && fromDesign && stack);
  EXPECT_EQ(given->GetUnitSo(), b);
  EXPECT_EQ(fromDesign->GetUnitSo(), a);
  ASSERT_EQ(stack->size(), 2u);
  EXPECT_EQ((*stack)[0]->GetUnitSo(), a);
  EXPECT_EQ((*stack)[1]->GetUnitSo(), b);

  for (auto [unit, cell] :
       {std::pair{given, Cell(0, 0)}, {fromDesign, Cell(0, 2)}, {(*stack)[1].Get(), Cell(1, 1)}}) {
    EXPECT_EQ(unit->GetGridCell(), cell);
    EXPECT_EQ(cell->GetGridState(), GridState::Unit);
    EXPECT_EQ(unit->GetTransform().Parent(),
              &cell->GetCellShelter()->stateParents.unitStateParent->GetTransform());
    EXPECT_EQ(unit->GetTransform().LocalPosition(), eng::Vec3(0.f));
    EXPECT_FALSE(unit->isOnAction);
  }
  // One given unit, one from the design and two stacked make 4: units sharing a cell are listed
  // separately.
  EXPECT_EQ(UnitManager::Instance()->Units().size(), 4u);

  eng::LogCapture log;
  EXPECT_EQ(UnitCreator::CreateGridUnit(Cell(-1, 2), false), nullptr);  // no design units
  EXPECT_EQ(UnitCreator::CreateMultipleCellUnit(Cell(-1, 2)), nullptr);
  EXPECT_EQ(Cell(-1, 2)->GetGridState(), GridState::Empty);
  // The two failed calls together log a single line, and the cell stays Empty.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(UnitTest, MergeGlidesOntoTheEqualUnitThenTheTargetActsAndTheMoverGoes) {
  Unit* target = Place(0, 0, a);
  Unit* mover = Place(1, 0, a);  // 2 units of distance: a 0.065 s glide, handed over after half
  bool moverGone = false, targetMoved = false;
  double goneAt = 0;
  eng::Subscription death = mover->IDeathEvent.Subscribe([&](Unit*) {
    moverGone = true;
    goneAt = Now();
  });
  eng::Subscription moved = target->MoveStartEvent.Subscribe([&](Unit*) { targetMoved = true; });
  int moverStarts = 0;
  eng::Subscription start = mover->MoveStartEvent.Subscribe([&](Unit*) { ++moverStarts; });
  // Switched on first, so that finding canMove false after MoveTo proves the merge itself turned
  // it off.
  target->GetComponent<UnitBaseMovement>()->CanMoveControl(true);

  const double t0 = Now();
  mover->MoveTo(target, {});
  // No time has passed yet: the start event, the freed cell and the locked target are all effects
  // of the MoveTo call itself.
  EXPECT_TRUE(mover->isOnAction);
  EXPECT_EQ(moverStarts, 1);
  EXPECT_EQ(Cell(1, 0)->GetGridState(), GridState::Empty);
  EXPECT_EQ(Cell(1, 0)->GetUnitList(), nullptr);
  EXPECT_FALSE(target->GetComponent<UnitBaseMovement>()->canMove);
  EXPECT_TRUE(target->IsAnimationPlaying);
  // During the glide the mover hangs under the target cell's shelter itself, not under the unit
  // parent where placed units stand, so its local position reaches zero on arrival.
  EXPECT_EQ(mover->GetTransform().Parent(), &Cell(0, 0)->GetCellShelter()->GetTransform());

  // By 0.2 s the 0.065 s glide is over, but the mover only goes at about 0.2325 s, so it must
  // still be alive here.
  Seconds(0.2f);
  EXPECT_FALSE(moverGone);
  EXPECT_TRUE(target->IsAnimationPlaying);
  EXPECT_EQ(mover->GetTransform().LocalPosition(), eng::Vec3(0.f));
  Seconds(0.1f);
  ASSERT_TRUE(moverGone);
  // Half the 0.065 s glide is 0.0325 s, then 0.2 s pass before the death event. The tolerance is
  // two frames at 60 per second, as time advances in whole frames.
  EXPECT_NEAR(goneAt - t0, 0.0325 + 0.2, 2.0 / 60);
  EXPECT_FALSE(target->IsAnimationPlaying);
  // The target started its actions: off the board list; with none it stays on its cell.
  EXPECT_EQ(UnitManager::Instance()->Units().size(), 0u);
  EXPECT_FALSE(targetMoved);
  // The references are taken before the wait because the raw mover pointer must not be used once
  // the object is destroyed; the reference turns false instead.
  eng::Ref<Unit> moverRef(mover), targetRef(target);
  Seconds(0.5f);
  EXPECT_FALSE(moverRef);
  ASSERT_TRUE(targetRef);
  EXPECT_EQ(Cell(0, 0)->GetBaseUnit(), target);
  EXPECT_EQ(static_cast<DefaultUnit*>(target)->EndActionCount(), 0);
}

TEST_F(UnitTest, FakeMergeVanishesTheUnitAfterItsMergeLook) {
  Unit* unit = Place(0, 0, a);
  int starts = 0, deaths = 0;
  eng::Subscription s1 = unit->MoveStartEvent.Subscribe([&](Unit*) { ++starts; });
  eng::Subscription s2 = unit->IDeathEvent.Subscribe([&](Unit*) { ++deaths; });
  // The routine runs up to its first wait inside StartRoutine, so the start event and the removal
  // from the list can be checked without advancing time.
  unit->StartRoutine(unit->FakeMerge());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(UnitManager::Instance()->Units().empty());
  Seconds(0.15f);
  EXPECT_EQ(deaths, 0);
  // The two waits bracket the death event: not yet at 0.15 s, raised exactly once by 0.25 s. The
  // object itself is destroyed later still.
  Seconds(0.1f);
  EXPECT_EQ(deaths, 1);
  eng::Ref<Unit> ref(unit);
  Seconds(0.3f);
  EXPECT_FALSE(ref);
}

TEST_F(UnitTest, SettingAUnitOnAnotherCellFreesTheOldOne) {
  Unit* unit = Place(0, 0, a);
  int starts = 0;
  eng::Subscription s = unit->MoveStartEvent.Subscribe([&](Unit*) { ++starts; });
  Cell(-1, 0)->SetUnit(unit);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(unit->GetGridCell(), Cell(-1, 0));
  EXPECT_EQ(Cell(0, 0)->GetGridState(), GridState::Empty);
  EXPECT_EQ(Cell(-1, 0)->GetBaseUnit(), unit);
  // Set again on its own cell, it stays listed there.
  Cell(-1, 0)->ClearUnit();
  // The unit's old cell and new cell are the same here, so freeing the old one after listing the
  // unit would empty the cell just filled.
  Cell(-1, 0)->SetUnitFast(unit);
  EXPECT_EQ(Cell(-1, 0)->GetBaseUnit(), unit);
  EXPECT_EQ(Cell(-1, 0)->GetGridState(), GridState::Unit);

  // A stackable unit only records the cell: no event, no glide.
  Unit* stacked = Place(1, 1, Kind("S", "StackableUnit"));
  int stackStarts = 0;
  eng::Subscription s3 = stacked->MoveStartEvent.Subscribe([&](Unit*) { ++stackStarts; });
  Cell(1, 2)->SetUnit(stacked);
  EXPECT_EQ(stackStarts, 0);
  EXPECT_EQ(stacked->GetGridCell(), Cell(1, 2));
  // The old cell is freed even though no start event was raised, so that clean-up cannot depend on
  // the event.
  EXPECT_EQ(Cell(1, 1)->GetGridState(), GridState::Empty);
}

TEST_F(UnitTest, BackToPreviousCellRaisesOnlyForAUnitWithACell) {
  Unit* onCell = Place(0, 0, a);
  // Created directly at a position, this unit belongs to no cell, unlike the one put down by
  // Place.
  eng::GameObject* go = UnitCreator::CreateUnit({5.f, 0.f, -3.f}, a);
  Unit* inSlot = go->GetComponent<Unit>();
  int raised = 0;
  eng::Subscription s1 = onCell->BackToPrevPositionEvent.Subscribe([&](Unit*) { ++raised; });
  // Adding 10 instead of 1 keeps the sources apart: a wrong raise from this unit would give 11, or
  // 10 if it alone fired.
  eng::Subscription s2 = inSlot->BackToPrevPositionEvent.Subscribe([&](Unit*) { raised += 10; });
  onCell->BackToPreviousCell();
  inSlot->BackToPreviousCell();
  EXPECT_EQ(raised, 1);
}

TEST_F(UnitTest, RewardsAreHandedOutAsCurrencyStoredInTheirValues) {
  DataSO balance("Coin", DataValueTypes::Int);
  UiPrefabData coin("Coin");
  // A reward reaches the balance through two links: the record names the prefab data, which names
  // the data object holding the value.
  coin.baseData = &balance;
  EventData coins;
  coins.saveInPrefabData = false;  // the unit marks what it hands out as the currency's
  coins.prefabData = &coin;
  coins.value = 5;
  a->rewardData = {coins, coins};
  a->rewardData[1].value = 7;
  Unit* unit = Place(0, 0, a);
  unit->GiveReward();
  // Both records add to the same balance, 5 + 7 = 12, which is kept as text.
  EXPECT_EQ(balance.parameters.Value, "12");
  EXPECT_EQ(a->rewardData[0].value, 5);  // the entry's records are left as they were
}

// Counts how often the check is run and does nothing else, so the test sees only the calls that
// reach it.
class FakeOutOfMove : public WorkAction {
 public:
  void ActionPlay() override { ++plays; }
  int plays = 0;
};

TEST_F(UnitTest, FinishedActionsAndDropsRunTheOutOfMoveCheck) {
  auto* check = eng::CreateGameObject("outOfMove")->AddComponent<FakeOutOfMove>();
  LevelManager::Instance()->outOfMoveControl = check;
  int updates = 0;
  eng::Subscription s = UnitEventManager::UnitUpdated.Subscribe([&] { ++updates; });
  UnitEventManager::Instance()->ActionEnd();
  UnitEventManager::Instance()->DropEndEvent();
  EXPECT_EQ(check->plays, 2);
  // Both calls run the check, giving 2 plays, but only one of them raises UnitUpdated.
  EXPECT_EQ(updates, 1);

  // A null check is a valid state for the level, so ending a drop has to test the pointer before
  // playing it.
  LevelManager::Instance()->outOfMoveControl = nullptr;
  UnitEventManager::Instance()->DropEndEvent();  // a mode without the check: nothing to run
  EXPECT_EQ(check->plays, 2);
}

}  // namespace
}  // namespace mk::testing
