#include <gtest/gtest.h>

#include "../units/UnitBoardFixture.h"
#include "engine/core/World.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlacementOutOfMoveControl.h"
#include "game/supply/UnitPlacementSlot.h"

namespace mk::testing {
namespace {

// A one-wide board of 12 rows (z 0..11): with the counter at 0, rows up to 10 are in play.
class OutOfMoveTest : public UnitBoard {
 protected:
  OutOfMoveTest() {
    chick = Kind("Chick");
    hen = Kind("Hen");
    MakeBoard(1, 12);
    failed = LevelDataManager::FailScreenRequested.Subscribe([this] { ++failScreens; });
    check = eng::CreateGameObject("Check")->AddComponent<PlacementOutOfMoveControl>();
  }

  // Every cell holds `kind`, except `other` on row `otherRow` (when >= 0).
  void FillBoard(const UnitData* kind, int otherRow = -1, const UnitData* other = nullptr) {
    for (int z = 0; z < 12; ++z) Place(0, z, z == otherRow ? other : kind);
  }
  // A slot row whose three offers are all `kind`.
  void OfferOnly(const UnitData* kind) {
    LevelCreateManager::SetLevelData(&settings, {kind});
    UnitPlacementSlot* row = nullptr;
    {
      eng::BuildScope scope;
      row = eng::CreateGameObject("Row")->AddComponent<UnitPlacementSlot>();
      row->reloadTimer = 0.f;
    }
    row->CreatePlacementUnits();
    Seconds(1.f);  // before the board has units, which the row would offer instead
  }
  // Plays the check; whether it ended (the game goes on).
  bool Play() {
    bool ended = false;
    check->SetActionData([&ended] { ended = true; });
    return ended;
  }

  UnitData *chick = nullptr, *hen = nullptr;
  PlacementOutOfMoveControl* check = nullptr;
  int failScreens = 0;
  eng::Subscription failed;
};

TEST_F(OutOfMoveTest, OneEmptyCellInPlayIsAMoveWhateverTheSlotsHold) {
  OfferOnly(hen);
  for (int z = 1; z < 12; ++z) Place(0, z, chick);  // row 0 stays empty
  EXPECT_TRUE(Play());
  EXPECT_EQ(failScreens, 0);
  EXPECT_FALSE(check->otoDestroy);
  const eng::Ref<PlacementOutOfMoveControl> kept(check);
  Frames(1);
  EXPECT_TRUE(kept);  // kept: it is played again and again
}

TEST_F(OutOfMoveTest, AFullBoardIsAMoveOnlyWhileAnOfferMatchesAUnitInPlay) {
  struct Case {
    const char* what;
    int chickRow;  // the one chick on a board of hens; -1: none
    bool ends;
  };
  const Case cases[] = {
      {"a match in play", 4, true},
      {"a match on the last row in play", 10, true},
      {"the only match 11 rows above the counter", 11, false},
      {"no match at all", -1, false},
  };
  OfferOnly(chick);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::DestroyImmediate(&LevelManager::Instance()->GetGameObject());  // a fresh level for each case
    failScreens = 0;
    for (int z = 0; z < 12; ++z) {
      GridCell* cell = Cell(0, z);
      if (Unit* u = cell->GetBaseUnit()) eng::DestroyImmediate(&u->GetGameObject());
      cell->ClearUnit();
      cell->SetGridState(GridState::Empty);
    }
    FillBoard(hen, c.chickRow, chick);
    EXPECT_EQ(Play(), c.ends);
    EXPECT_EQ(failScreens, c.ends ? 0 : 1);
    EXPECT_EQ(LevelManager::Instance()->IsLevelFail(), !c.ends);
  }
}

TEST_F(OutOfMoveTest, OutOfMovesFailsTheLevelOnce) {
  OfferOnly(chick);
  FillBoard(hen);
  EXPECT_FALSE(Play());
  EXPECT_FALSE(Play());  // another action ending afterwards opens no second screen
  EXPECT_EQ(failScreens, 1);
  EXPECT_TRUE(LevelManager::Instance()->IsLevelFail());
}

TEST_F(OutOfMoveTest, AnEmptiedSlotRowWaitsForItsNextSet) {
  UnitPlacementSlot* row = nullptr;
  {
    eng::BuildScope scope;
    row = eng::CreateGameObject("Row")->AddComponent<UnitPlacementSlot>();
  }
  FillBoard(hen);
  ASSERT_TRUE(row->GetInSlotUnits().empty());
  EXPECT_TRUE(Play());  // the refresh of the coming set checks again
  EXPECT_EQ(failScreens, 0);

  // Without any slot row there is nothing to wait for.
  eng::DestroyImmediate(&row->GetGameObject());
  EXPECT_FALSE(Play());
  EXPECT_EQ(failScreens, 1);
}

TEST(ReuseOutOfMoveTest, EndsAtOnceEveryTime) {
  eng::Engine engine;
  auto* check = eng::CreateGameObject("Check")->AddComponent<ReuseOutOfMoveControl>();
  int ended = 0;
  for (int i = 0; i < 2; ++i) check->SetActionData([&ended] { ++ended; });
  engine.RunFrames(1);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(eng::Ref<ReuseOutOfMoveControl>(check));
}

}  // namespace
}  // namespace mk::testing
