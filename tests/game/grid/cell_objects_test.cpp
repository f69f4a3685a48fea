/*
 * Exercises the cells of a built board: which state object shows, how units are placed, how blocks
 * break and pay out, and how the register files cells by state. Tests build through the board
 * fixture, mostly change cells with SetGridState, and then compare the shelter, the register's
 * lists and the recorded change events. States, lists and rewards are checked straight after a
 * change. Looks and destroyed objects need frames to run first, because animations and removals
 * finish later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/MathFormulas.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/ControlGridState.h"
#include "game/grid/GridStateManager.h"
#include "game/grid/states/Cell.h"
#include "game/grid/states/GridCloseState.h"
#include "game/grid/states/GridEmptyState.h"
#include "game/grid/states/GridUnitState.h"
#include "tests/game/grid/BoardFixture.h"

namespace mk::test {
namespace {

using StateChange = std::pair<GridState, GridState>;

class CellObjectsTest : public BoardTest {
 protected:
  // The base fixture has already created the managers, but no board is built yet, so the changes
  // raised by the first build are recorded too.
  CellObjectsTest()
      : _sub(GridObjectsManager::GridCellsUpdated.Subscribe(
            [this](GridState from, GridState to) { raised.emplace_back(from, to); })) {}

  // Counts one exact direction: Close to Empty does not include Empty to Close, and a repeated
  // change counts again.
  long Raised(GridState from, GridState to) const {
    return std::count(raised.begin(), raised.end(), StateChange{from, to});
  }
  static bool Shown(const eng::Ref<GridStateManager>& state) {
    // A state object is shown when its animated part is on and not shrunk away.
    eng::Transform* anim = state->GetTransform().Find("anim");
    // An object without an anim child also reads as hidden, so a false result alone does not prove
    // that the child exists.
    return anim && anim->GetGameObject().ActiveInHierarchy() && anim->LocalScale().x > 0.f;
  }

  std::vector<StateChange> raised;

 private:
  // Declared after raised, so it unsubscribes before the list its callback writes to is destroyed.
  eng::Subscription _sub;
};

TEST_F(CellObjectsTest, EmptyBoardFilesNineCellsNamedByPosition) {
  BuildUniform(3, 3, GridState::Empty);
  EXPECT_EQ(GridObjectsManager::GetCellObjects(GridState::Empty).size(), 9u);
  EXPECT_TRUE(GridObjectsManager::GetCellObjects(GridState::Close).empty());
  // Cells start out as Close, so opening nine of them while building raises exactly nine changes.
  EXPECT_EQ(Raised(GridState::Close, GridState::Empty), 9);
  EXPECT_EQ(raised.size(), 9u);
  EXPECT_EQ(board->GetTransform().ChildCount(), 9);

  CellShelter* corner = ShelterAt(-1, 2);
  EXPECT_EQ(corner->GetGameObject().Name(), "x: -1; z: 2");
  // Cell size is 2, so position -1, 2 lies at -2, 4 in the world.
  EXPECT_EQ(corner->GetTransform().Position(), eng::Vec3(-2.f, 0.f, 4.f));
  EXPECT_EQ(corner->GetGridCell(), At(-1, 2));
  // -2.4 / 2 = -1.2 rounds to column -1, and the height of 3 plays no part.
  EXPECT_EQ(manager->GetGridCell({-2.4f, 3.f, 5.f}), At(-1, 2));  // 2.5 rounds to the even row 2
  EXPECT_EQ(manager->GetGridCell({9.f, 0.f, 0.f}), nullptr);
  // The footprint reaches the empty and closed objects.
  EXPECT_EQ(corner->emptyState->GetTransform().LocalScale(), eng::Vec3(2.f, 1.f, 2.f));
  EXPECT_EQ(corner->GetGridStateManager(), corner->emptyState.Get());
  // Half a second lets the show and hide animations finish before the looks are compared.
  Frames(30);
  EXPECT_TRUE(Shown(corner->emptyState));
  EXPECT_FALSE(Shown(corner->closeState));
  EXPECT_FALSE(Shown(corner->unitState));
}

TEST_F(CellObjectsTest, UnitEntryWithTwoUnitsPlacesBothAtOnce) {
  settings = packs.Settings(1, 1);
  settings.initialGridBoards = {Entry(GridState::Unit, 0, 0, &packs.ground, {}, {&packs.hen, &packs.chick})};
  Build();
  // One change out of Close, then two from Unit to Unit, matching the two units placed.
  EXPECT_EQ(raised, (std::vector<StateChange>{{GridState::Close, GridState::Unit},
                                              {GridState::Unit, GridState::Unit},
                                              {GridState::Unit, GridState::Unit}}));
  GridCell* cell = At(0, 0);
  ASSERT_NE(cell->GetUnitList(), nullptr);
  ASSERT_EQ(cell->GetUnitList()->size(), 2u);
  // The cast gives access to the placement counters, which the Unit base does not have.
  auto* base = dynamic_cast<TestUnit*>(cell->GetBaseUnit());
  ASSERT_NE(base, nullptr);
  // The first unit in the entry becomes the base unit, so the order of the design's list matters.
  EXPECT_EQ(base->GetUnitSo(), &packs.hen);
  EXPECT_EQ(base->fastPlacements, 1);
  EXPECT_EQ(base->movedPlacements, 0);
  EXPECT_EQ(base->GetGridCell(), cell);
  EXPECT_EQ(base->GetTransform().Parent(),
            &cell->GetCellShelter()->stateParents.unitStateParent->GetTransform());
  EXPECT_EQ(cell->ToString(), "x: 0; z: 0\nTestUnit");
  // Three changes were raised, yet the cell is filed once: filing it again replaces its old place.
  EXPECT_EQ(GridObjectsManager::GetCellObjects(GridState::Unit).size(), 1u);

  // ClearUnit drops the list but leaves the state to the caller.
  cell->ClearUnit();
  EXPECT_EQ(cell->GetBaseUnit(), nullptr);
  EXPECT_EQ(cell->GetUnitList(), nullptr);
  EXPECT_EQ(cell->GetGridState(), GridState::Unit);
}

TEST_F(CellObjectsTest, SetUnitMovesTheUnitThereAndNullClears) {
  BuildUniform(1, 1, GridState::Empty);
  GridCell* cell = At(0, 0);
  auto* unit = eng::CreateGameObject("Hen")->AddComponent<TestUnit>();
  // Placing a unit on a standing board takes the moving path, SetGridCell, and turns the empty
  // cell to Unit by itself. The build in the test above uses the fast path instead.
  GridActions::SetUnitAtGridPosition(*manager->GetGridSystem(), {0, 0}, unit);
  EXPECT_EQ(unit->movedPlacements, 1);
  EXPECT_EQ(cell->GetGridState(), GridState::Unit);
  EXPECT_EQ(GridActions::GetUnitAtGridPosition(*manager->GetGridSystem(), {0, 0}), unit);
  cell->SetUnit(nullptr);
  EXPECT_EQ(cell->GetBaseUnit(), nullptr);
}

TEST_F(CellObjectsTest, ThreeBlocksBreakOneAtATimeThenOpen) {
  BuildUniform(1, 1, GridState::Cell, {&packs.crate, &packs.hay, &packs.crate});
  CellShelter* shelter = ShelterAt(0, 0);
  ASSERT_EQ(shelter->GetCells().size(), 3u);
  // Stacked: each block stands on the previous one's top (0.3 board units x cell size 2).
  EXPECT_FLOAT_EQ(shelter->GetCells()[2]->GetTransform().Position().y, 1.2f);
  // A copy of the reference, because the list drops its own when the block breaks. It is used
  // further down to see the object disappear.
  const eng::Ref<GridStateManager> bottom = shelter->GetCells()[0];

  int collected = 0;
  // The handle must stay in scope, as the subscription ends with it.
  eng::Subscription c = MissionEventListener::ItemCollected.Subscribe(
      [&](const PrefabData*, MissionType, eng::GameObject*) { ++collected; });

  // Setting Cell on a cell that is already Cell breaks the bottom block. Two calls take the first
  // crate and the hay bale and leave the second crate.
  At(0, 0)->SetGridState(GridState::Cell);
  At(0, 0)->SetGridState(GridState::Cell);
  ASSERT_EQ(shelter->GetCells().size(), 1u);
  EXPECT_EQ(shelter->GetCells()[0]->PrefabData, &packs.crate);
  // The survivor takes the place of the bottom block, at the origin of its parent, without waiting
  // for a frame.
  EXPECT_EQ(shelter->GetCells()[0]->GetTransform().LocalPosition(), eng::Vec3(0.f));
  // The crate gives its 2 coins into the balance (not into the catalogue's record), the hay bale nothing.
  EXPECT_EQ(packs.coinBalance.parameters.Value, "2");
  EXPECT_EQ(packs.crate.rewardData[0].value, 2);
  // The hay bale pays nothing but is still reported as collected, so missions count blocks and not
  // rewards.
  EXPECT_EQ(collected, 2);
  EXPECT_EQ(GridObjectsManager::GetCellObjects(GridState::Cell).size(), 1u);
  Frames(1);
  EXPECT_FALSE(bottom);  // broken blocks are gone at the end of the frame

  // Leaving Cell for Empty breaks the last block too, which brings the balance from 2 to 4 coins
  // and the count to 3.
  At(0, 0)->SetGridState(GridState::Empty);
  EXPECT_TRUE(shelter->GetCells().empty());
  EXPECT_EQ(packs.coinBalance.parameters.Value, "4");
  EXPECT_EQ(collected, 3);
  Frames(30);
  EXPECT_TRUE(Shown(shelter->emptyState));
  EXPECT_EQ(shelter->GetTransform().Find("animParent/cellStateParent")->ChildCount(), 0);
}

TEST_F(CellObjectsTest, NullEmptiesTheUnitsAndShowsNothing) {
  BuildUniform(1, 1, GridState::Unit, {}, {&packs.chick});
  GridCell* cell = At(0, 0);
  ASSERT_NE(cell->GetBaseUnit(), nullptr);
  // Unlike ClearUnit, which keeps the state, a change to Null drops the unit list along with it.
  cell->SetGridState(GridState::Null);
  EXPECT_EQ(cell->GetUnitList(), nullptr);
  CellShelter* shelter = cell->GetCellShelter();
  cell->HighLightControl(true);  // nothing to light
  Frames(40);
  EXPECT_FALSE(Shown(shelter->emptyState));
  EXPECT_FALSE(Shown(shelter->closeState));
  EXPECT_FALSE(Shown(shelter->unitState));
  // Null has a list of its own in the register, so a cell without any look can still be found
  // there.
  EXPECT_EQ(GridObjectsManager::GetCellObjects(GridState::Null).size(), 1u);
}

TEST_F(CellObjectsTest, HighlightGoesToTheShownStateObjectAndEndsOnAChange) {
  settings = packs.Settings(4, 1);
  settings.initialGridBoards = {Entry(GridState::Empty, -2, 0, &packs.ground),
                                Entry(GridState::Unit, -1, 0, &packs.ground, {}, {&packs.hen}),
                                Entry(GridState::Cell, 0, 0, &packs.ground, {&packs.crate, &packs.hay}),
                                Entry(GridState::Close, 1, 0, &packs.ground)};
  Build();
  // Includes the closed cell at x = 1, which has to accept the call as well.
  for (int x = -2; x <= 1; ++x) At(x, 0)->HighLightControl(true);
  auto* emptyTile = dynamic_cast<GridEmptyState*>(ShelterAt(-2, 0)->emptyState.Get());
  auto* unitBase = dynamic_cast<GridUnitState*>(ShelterAt(-1, 0)->unitState.Get());
  const auto& blocks = ShelterAt(0, 0)->GetCells();
  EXPECT_TRUE(emptyTile->highlight->ActiveSelf());
  EXPECT_TRUE(unitBase->highlight->ActiveSelf());
  // For a cell with blocks the shown state object is the bottom block, which is why the highlight
  // lands there.
  EXPECT_EQ(ShelterAt(0, 0)->GetGridStateManager(), blocks[0].Get());
  // Reads the first renderer below the block, so a block needs at least one.
  auto highlighted = [](const eng::Ref<GridStateManager>& block) {
    return block->GetGameObject().GetComponentsInChildren<eng::MeshRenderer>().front()->Highlighted();
  };
  EXPECT_TRUE(highlighted(blocks[0]));
  EXPECT_FALSE(highlighted(blocks[1]));  // only the bottom block lights up

  // Every state change first switches the highlight off.
  At(-2, 0)->SetGridState(GridState::Close);
  At(-1, 0)->SetGridState(GridState::Empty);
  EXPECT_FALSE(emptyTile->highlight->ActiveSelf());
  EXPECT_FALSE(unitBase->highlight->ActiveSelf());
}

TEST_F(CellObjectsTest, DestroyingTheBoardGivesNoRewards) {
  BuildUniform(2, 2, GridState::Cell, {&packs.crate, &packs.crate});
  int rewards = 0;
  eng::Subscription c = MissionEventListener::ItemCollected.Subscribe(
      [&](const PrefabData*, MissionType, eng::GameObject*) { ++rewards; });
  // Removes the objects without a state change. Blocks pay when they are broken, not when they are
  // destroyed, so unloading a board must leave the balance alone.
  manager->RemoveGridSystem();
  // Destruction is completed at the end of a frame, so the child count below would be too early
  // without this.
  Frames(2);
  EXPECT_EQ(rewards, 0);
  // Compared as a number, so the check does not depend on how an untouched balance is written.
  EXPECT_EQ(MathFormulas::GetIntFromString(packs.coinBalance.parameters.Value), 0);
  EXPECT_EQ(board->GetTransform().ChildCount(), 0);
  EXPECT_TRUE(manager->GetGridSystem()->Cells().empty());
  // Destroyed cell objects linger in the register but are never active.
  EXPECT_TRUE(GridObjectsManager::GetActiveCellShelters(GridState::Cell).empty());
}

TEST_F(CellObjectsTest, RefilingASameStateMovesTheObjectToTheEndOfItsList) {
  BuildUniform(2, 1, GridState::Empty);
  CellShelter* first = ShelterAt(-1, 0);
  // Setting the state a cell already has still raises a change and files it again, which puts it
  // behind the cell at x = 0.
  At(-1, 0)->SetGridState(GridState::Empty);
  const auto list = GridObjectsManager::GetCellObjects(GridState::Empty);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back().Get(), first);
  EXPECT_EQ(Raised(GridState::Empty, GridState::Empty), 1);

  // An object not filed under its previous state changes its look but is not re-filed.
  GridObjectsManager::GetGridCellData()[GridState::Empty].clear();
  raised.clear();
  At(-1, 0)->SetGridState(GridState::Close);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(GridObjectsManager::GetCellObjects(GridState::Close).empty());
  // The look follows the new state even though the register was left as it was.
  EXPECT_EQ(first->GetShownState(), GridState::Close);
}

TEST_F(CellObjectsTest, ActiveCellsStopEightRowsAboveTheRowCounter) {
  BuildUniform(1, 13, GridState::Empty);
  BoardData data;
  // Row 2 plus eight gives row 10 as the last active one, so rows 11 and 12 of the 13 must be
  // missing.
  data.lastRowId = 2;
  GridCheckBottomRow::Instance()->SetRowCount(&data);  // may clear row 0 as it replays the counter
  std::vector<int> rows;
  for (const CellShelter* s : GridObjectsManager::GetActiveCellShelters(GridState::Empty))
    rows.push_back(s->GetGridCell()->GetGridPosition().z);
  std::sort(rows.begin(), rows.end());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), 10);
  // Starts at row 1, because row 0 may have been cleared above.
  for (int z = 1; z <= 10; ++z) EXPECT_NE(std::find(rows.begin(), rows.end(), z), rows.end()) << z;
}

TEST_F(CellObjectsTest, ControlGridStateRunsTheMatchingReactions) {
  BuildUniform(3, 1, GridState::Empty);
  auto* control = eng::CreateGameObject("Check")->AddComponent<ControlGridState>();
  int have = 0, haveNot = 0;
  control->isGridHaveEvent = {[&] { ++have; }};
  // The null entry checks that an unset reaction is skipped and does not stop the list.
  control->isGridNotHaveEvent = {[&] { ++haveNot; }, nullptr};
  control->controlState = GridState::Empty;
  // Three cells are empty, yet the reactions run once: the question is whether such a cell exists,
  // not how many there are.
  control->ControlGrids();
  control->controlState = GridState::Cell;
  control->ControlGrids();
  EXPECT_EQ(have, 1);
  EXPECT_EQ(haveNot, 1);
}

TEST_F(CellObjectsTest, EntriesOffTheBoardAreRefused) {
  settings = packs.Settings(1, 1);
  // Two different faults: x = 4 is off a board one cell wide, and the second entry is on the board
  // but has no shelter.
  settings.initialGridBoards = {Entry(GridState::Empty, 4, 0, &packs.ground),
                                Entry(GridState::Empty, 0, 0, nullptr)};
  eng::LogCapture log;
  Build();
  EXPECT_EQ(board->GetTransform().ChildCount(), 0);
  EXPECT_TRUE(log.Contains(
      "CreateGridObjects: design entry x: 4; z: 0 lies outside the board; fix the level's grid"));
  // One message for each refused entry, so the second fault is reported even though the first came
  // before it.
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace mk::test
