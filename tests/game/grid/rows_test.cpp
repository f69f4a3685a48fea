/*
 * Follows cleared rows from the request for a check to the loss of their units. A request starts a
 * count, the check then moves lastRowId up past free rows, and the rows far enough below it are
 * taken out while the camera moves on. The progress is kept in the board data, so a later build
 * can replay it. Tests call Check directly when the count does not matter, and run frames when it
 * does.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/input/UnitBaseMovement.h"
#include "game/level/LevelManager.h"
#include "game/level/WorkAction.h"
#include "game/ui/GridCameraController.h"
#include "game/units/UnitBoardFixture.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk::testing {
namespace {

class RowsTest : public UnitBoard {
 protected:
  GridManager& Grid() { return *GridManager::Instance(); }
  // Rows() is the component that does the checking; the fixture's rows holds the lastRowId it
  // advances.
  GridCheckBottomRow& Rows() { return *GridCheckBottomRow::Instance(); }
  void SetRow(int z, GridState state) {
    for (int x = settings.boardSettings.GetStartValue(); x < settings.boardSettings.GetEndValue(); ++x)
      Cell(x, z)->SetGridState(state);
  }
  GridState At(int x, int z) const { return Cell(x, z)->GetGridState(); }
  float CameraZ() { return GridCameraController::Instance()->GetTransform().Position().z; }
};

TEST_F(RowsTest, RowsMayLeaveOnlyOnTallBoardsAndSevenAlwaysStay) {
  struct Case {
    int height, row;
    bool can;
  };
  // A row may go if the board has at least 10 rows and row + 7 <= height. With 10 rows, 3 + 7 = 10
  // passes and 4 + 7 = 11 does not.
  const Case cases[] = {{9, 0, false},  {9, 1, false}, {10, 0, true}, {10, 3, true},
                        {10, 4, false}, {12, 5, true}, {12, 6, false}};
  for (const Case& c : cases) {
    MakeBoard(3, c.height);
    EXPECT_EQ(Grid().CanCleanRow(c.row), c.can) << c.height << " rows, row " << c.row;
    EXPECT_EQ(Grid().CheckRowForAllGridsClean(c.row), c.can);
  }
}

TEST_F(RowsTest, ClosedCellsDoNotHoldARowButCoveredOnesDo) {
  MakeBoard(4, 10);  // even width: the leftmost column (x = -2) is not looked at
  // Width 4 covers columns -2..1. The covered cell at -2 is ignored and the closed one at -1 is no
  // obstacle, but a covered cell at 1 holds the row.
  Cell(-1, 0)->SetGridState(GridState::Close);
  Cell(-2, 0)->SetGridState(GridState::Cell);
  EXPECT_TRUE(Grid().CheckRowForAllGridsClean(0));
  Cell(1, 0)->SetGridState(GridState::Cell);
  EXPECT_FALSE(Grid().CheckRowForAllGridsClean(0));
}

TEST_F(RowsTest, CheckTakesFreeRowsOutUpToTheLimitAndTheCameraFollows) {
  MakeBoard(3, 10);
  SetRow(1, GridState::Cell);
  eng::LogCapture log(false);
  Rows().Check();
  // Rows up to lastRowId - 2 are taken out. At 1 that is none, so row 0 stays although it is free.
  EXPECT_EQ(rows.lastRowId, 1);  // row 0 found free; row 1 still covered
  EXPECT_EQ(At(0, 0), GridState::Empty);
  EXPECT_EQ(log.Count("Cleaned Row"), 0);

  SetRow(1, GridState::Close);
  Rows().Check();
  // Rows 1 to 3 are free now and the height limit refuses row 4, so the search stops at 4 and rows
  // 0 to 2 go.
  EXPECT_EQ(rows.lastRowId, 4);
  for (int z = 0; z < 10; ++z)
    for (int x = -1; x <= 1; ++x) EXPECT_EQ(At(x, z) == GridState::Null, z <= 2) << x << "," << z;
  EXPECT_TRUE(log.Contains("Cleaned Row0"));
  EXPECT_TRUE(log.Contains("Cleaned Row2"));
  EXPECT_FALSE(log.Contains("Cleaned Row3"));
  Seconds(1.5f);
  // The camera moves 2 units for each row taken out, three of them here.
  EXPECT_FLOAT_EQ(CameraZ(), 2.f * 3 + 1);
  EXPECT_EQ(Rows().GetRowCount(), 4);
  Rows().checkBottomRow = false;
  EXPECT_EQ(Rows().GetRowCount(), 0);
}

TEST_F(RowsTest, ABuildReplaysTheRowsClearedBefore) {
  MakeBoard(3, 12);
  BoardData saved;
  // 3 - 2 = 1, so rows 0 and 1 go again, and row 2 stays even though it was counted as free.
  saved.lastRowId = 3;
  Rows().SetRowCount(&saved);
  EXPECT_EQ(At(0, 1), GridState::Null);
  EXPECT_EQ(At(0, 2), GridState::Empty);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(CameraZ(), 2.f * 2 + 1);
}

TEST_F(RowsTest, UnitsOfAClearedRowVanishAndADraggedOneIsSentBackFirst) {
  MakeBoard(3, 10);
  UnitData* kind = Kind("A");
  Unit* still = Place(-1, 0, kind);
  Unit* dragged = Place(1, 0, kind);
  Unit* above = Place(0, 1, kind);
  // This flag is what marks the unit as being dragged.
  dragged->GetComponent<UnitBaseMovement>()->isMoving = true;
  std::vector<bool> popups;
  eng::Subscription p = UIEvents::PopupActive.Subscribe([&](bool on) { popups.push_back(on); });
  int sentBack = 0;
  eng::Subscription b = dragged->BackToPrevPositionEvent.Subscribe([&](Unit*) { ++sentBack; });
  // A Ref turns false once its object is destroyed, so these can be tested after the raw pointers
  // have become invalid.
  eng::Ref<Unit> stillRef(still), draggedRef(dragged), aboveRef(above);

  Grid().CleanGridsInsideRow(0);
  // The popup flag is raised and dropped again within the one call, so it must not stay set
  // afterwards.
  EXPECT_EQ(popups, (std::vector<bool>{true, false}));
  EXPECT_FALSE(UIEvents::IsPopupActive);
  EXPECT_EQ(sentBack, 1);
  EXPECT_FALSE(dragged->GetComponent<UnitBaseMovement>()->canMove);
  EXPECT_EQ(Cell(1, 0)->GetUnitList(), nullptr);
  EXPECT_EQ(At(1, 0), GridState::Null);
  // The cells and the manager let go of the two units at once, while the objects themselves take
  // until the wait below to vanish.
  EXPECT_EQ(UnitManager::Instance()->Units().size(), 1u);
  Seconds(0.6f);
  EXPECT_FALSE(stillRef);
  EXPECT_FALSE(draggedRef);
  EXPECT_TRUE(aboveRef);
}

TEST_F(RowsTest, ARequestDuringTheCountRestartsIt) {
  MakeBoard(3, 10);
  Rows().CheckBottomRow();
  Frames(20);
  Rows().CheckBottomRow();
  // 45 frames after the first request but 25 after the second. The check falls somewhere between
  // 25 and 40 frames after the latest request.
  Frames(25);  // the first request alone would have been checked by now
  EXPECT_EQ(rows.lastRowId, 0);
  Frames(15);
  EXPECT_EQ(rows.lastRowId, 4);

  // A count dropped with its object does not block later requests.
  rows.lastRowId = 0;
  Rows().CheckBottomRow();
  // Switching the object off drops the running count, and switching it on again does not resume
  // it. A leftover "already counting" mark would make the next request do nothing.
  Rows().GetGameObject().SetActive(false);
  Rows().GetGameObject().SetActive(true);
  Frames(60);
  EXPECT_EQ(rows.lastRowId, 0);
  Rows().CheckBottomRow();
  Frames(60);
  EXPECT_EQ(rows.lastRowId, 4);

  Rows().checkBottomRow = false;
  rows.lastRowId = 0;
  Rows().CheckBottomRow();
  Frames(60);
  EXPECT_EQ(rows.lastRowId, 0);
}

// Stands for an out-of-move check that passes: it ends as soon as it is played.
class EndAtOnce : public WorkAction {
 public:
  void ActionPlay() override { ActionEnd(); }
};

TEST_F(RowsTest, AnOutOfMoveCheckThatPassesAsksForTheRowCheck) {
  MakeBoard(3, 10);
  auto* check = eng::CreateGameObject("outOfMove")->AddComponent<EndAtOnce>();
  check->otoDestroy = false;
  LevelManager::Instance()->outOfMoveControl = check;
  // The end of a drop plays the out-of-move check, whose end requests the row check. The 40 frames
  // cover the count.
  UnitEventManager::Instance()->DropEndEvent();
  Frames(40);
  EXPECT_EQ(rows.lastRowId, 4);
}

TEST_F(RowsTest, CheckWithoutBoardDataIsRefused) {
  MakeBoard(3, 10);
  Rows().SetRowCount(nullptr);
  // Capturing starts after the board data is removed, so the one line comes from Check.
  eng::LogCapture log;
  Rows().Check();
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(At(0, 0), GridState::Empty);
}

}  // namespace
}  // namespace mk::testing
