/*
 * Tests the row that offers units to the player and the table of pack settings it draws from.
 * MakeRow builds a row with three markers; a test then starts a set with Refill, which goes
 * through the countdown, or with CreatePlacementUnits, which skips it, and steps the clock. The
 * fixture notes the time of each PlacementRefreshed event, so the tests can check both when offers
 * appear and how many sets were completed. The tests at the end need no board and question the
 * settings table directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../units/UnitBoardFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/BaseData.h"
#include "game/input/UnitBaseMovement.h"
#include "game/level/LevelManager.h"
#include "game/level/WorkAction.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/supply/UnitSlotTypeSO.h"
#include "game/units/GridBaseUnit.h"
#include "game/units/UnitEventManager.h"

namespace mk::testing {
namespace {

using Types = UnitSlotTypeSO::Types;
using Setting = UnitSlotTypeSO::TypeSettings;
using P = UnitPackPositions;

class PlacementSlotTest : public UnitBoard {
 protected:
  // The level data holds a single kind, so whatever a row draws must be a chick.
  PlacementSlotTest() {
    chick = Kind("Chick");
    LevelCreateManager::SetLevelData(&settings, {chick});
    refreshed = UnitPlacementSlot::PlacementRefreshed.Subscribe([this] { refreshTimes.push_back(Now()); });
  }

  // The timer, parent and markers are filled in while the build scope is open, after the component
  // was added. The row has laid its slots out by the time this returns, so a field set later by
  // the caller comes too late for the layout.
  UnitPlacementSlot* MakeRow(float reload, eng::Vec3 firstMarker = {0.f, 0.5f, -3.f}) {
    eng::BuildScope scope;
    eng::GameObject* root = eng::CreateGameObject("Row");
    parent = eng::CreateGameObject("Slots", &root->GetTransform());
    auto* row = root->AddComponent<UnitPlacementSlot>();
    row->placementSlotParent = parent;
    row->reloadTimer = reload;
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* marker = eng::CreateGameObject("Slot", &parent->GetTransform());
      // The second and third markers start far from their places, so a layout that left them alone
      // or took its height from them would fail.
      marker->GetTransform().SetLocalPosition(i == 0 ? firstMarker : eng::Vec3{9.f});
      row->slotList.emplace_back(marker);
    }
    return row;
  }

  // Frames until the row holds `count` offers; the time it happened.
  double UntilOffers(UnitPlacementSlot* row, std::size_t count, float limit = 10.f) {
    // Looks before it steps, so a row that already holds the count returns the present time. The
    // count must match exactly on some frame. After limit x 60 frames, 600 by default, the result
    // is -1, which fails the caller's time comparison instead of hanging the test.
    for (int i = 0; i < static_cast<int>(limit * 60.f); ++i) {
      if (row->GetInSlotUnits().size() == count) return Now();
      Frames(1);
    }
    return -1.0;
  }

  // A null unit, a unit of another class and one without a movement component all count as not
  // pickable, because the cast or the pointer test yields false first.
  static bool CanPick(Unit* unit) {
    auto* grid = dynamic_cast<GridBaseUnit*>(unit);
    return grid && grid->unitMovement && grid->unitMovement->canMove;
  }

  UnitData* chick = nullptr;
  eng::GameObject* parent = nullptr;
  std::vector<double> refreshTimes;
  eng::Subscription refreshed;
};

TEST_F(PlacementSlotTest, LaysThreeSlotsOutAtTheFirstMarkersHeightAndDepth) {
  UnitPlacementSlot* row = MakeRow(5.f);
  ASSERT_EQ(row->GetSlotPositions().size(), 3u);
  // The slots stand two units apart around x = 0. The first marker has x = 0 yet ends up at -2, so
  // its own x is not used.
  const float xs[] = {-2.f, 0.f, 2.f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row->GetSlotPositions()[i], (eng::Vec3{xs[i], 0.5f, -3.f}));
    EXPECT_EQ(row->slotList[i]->GetTransform().LocalPosition(), row->GetSlotPositions()[i]);
  }
}

TEST_F(PlacementSlotTest, FillsAfterTheCountdownAndRefillsOnlyOnceEverySlotIsEmpty) {
  MakeBoard(3, 1);
  UnitPlacementSlot* row = MakeRow(5.f);
  const double start = Now();
  row->Refill();

  // 5 s countdown, 0.2 s, then one offer every 0.2 s; the event when the last fly-in ends.
  const double first = UntilOffers(row, 1);
  EXPECT_NEAR(first - start, 5.2, 0.05);
  EXPECT_NEAR(UntilOffers(row, 2) - first, 0.2, 0.03);
  EXPECT_NEAR(UntilOffers(row, 3) - first, 0.4, 0.03);
  // The third offer appears at 5.6 s and its fly-in takes 0.2 s, so this wait ends at about 5.85
  // s, just past the event expected at 5.8 s.
  Seconds(0.25f);
  ASSERT_EQ(refreshTimes.size(), 1u);
  EXPECT_NEAR(refreshTimes[0] - start, 5.8, 0.05);

  // Each offer came from off screen to its slot, where it may be picked up and returns to.
  for (std::size_t i = 0; i < 3; ++i) {
    Unit* offer = row->GetInSlotUnits()[i].Get();
    EXPECT_EQ(offer->GetTransform().LocalPosition(), row->GetSlotPositions()[i]);
    EXPECT_EQ(offer->LastDropPosition, row->GetSlotPositions()[i]);
    EXPECT_TRUE(CanPick(offer));
  }

  // Two placed: nothing starts. The third: the countdown, and the next set 5.2 s later.
  std::vector<eng::Ref<Unit>> offers = row->GetInSlotUnits();
  // Placing a unit takes it out of the row's own list, so the indices used here refer to the copy
  // made beforehand.
  Cell(-1, 0)->SetUnit(offers[0].Get());
  Cell(0, 0)->SetUnit(offers[1].Get());
  // Longer than the 5.2 s a refill needs, so one wrongly started by the second placement would
  // show up here.
  Seconds(6.f);
  EXPECT_EQ(row->GetInSlotUnits().size(), 1u);
  EXPECT_EQ(refreshTimes.size(), 1u);
  const double emptied = Now();
  Cell(1, 0)->SetUnit(offers[2].Get());
  EXPECT_TRUE(row->GetInSlotUnits().empty());
  EXPECT_NEAR(UntilOffers(row, 1) - emptied, 5.2, 0.05);
}

TEST_F(PlacementSlotTest, WithoutACountdownANewSetBeginsAtOnce) {
  UnitPlacementSlot* row = MakeRow(0.f);
  const double start = Now();
  row->Refill();
  // With no countdown only the 0.2 s step before the first offer remains. The set then completes
  // at about 0.8 s, within the further second waited below.
  EXPECT_NEAR(UntilOffers(row, 1) - start, 0.2, 0.03);
  Seconds(1.f);
  EXPECT_EQ(refreshTimes.size(), 1u);
}

TEST_F(PlacementSlotTest, RefillWhileOffersWaitClearsThemAndMakesOneNewSet) {
  for (const float reload : {5.f, 0.f}) {
    SCOPED_TRACE(reload);
    refreshTimes.clear();
    UnitPlacementSlot* row = MakeRow(reload);
    // Skips the countdown even when the reload time is 5 s, so the first set is complete within
    // the second that follows, with one refresh event.
    row->CreatePlacementUnits();
    Seconds(1.f);
    ASSERT_EQ(row->GetInSlotUnits().size(), 3u);
    std::vector<eng::Ref<Unit>> old = row->GetInSlotUnits();

    row->Refill();
    EXPECT_TRUE(row->GetInSlotUnits().empty());
    for (const eng::Ref<Unit>& u : old) EXPECT_TRUE(u);  // still there: the destroy animation plays first
    // Covers the slower case, 5 s of countdown and 0.8 s for the set. Clearing the offers empties
    // the row as well, which is itself a reason to refill, so a total of two events shows that the
    // two causes did not produce two sets.
    Seconds(7.f);
    for (const eng::Ref<Unit>& u : old) EXPECT_FALSE(u);
    EXPECT_EQ(row->GetInSlotUnits().size(), 3u);
    EXPECT_EQ(refreshTimes.size(), 2u);
    // The refresh event is shared by all rows, so a row left alive could add its own events to the
    // next pass's count.
    eng::DestroyImmediate(&row->GetGameObject());
  }
}

TEST_F(PlacementSlotTest, PackSettingsOfferASingleUnitForNow) {
  UnitSlotTypeSO kinds("Slots");
  // The one setting names two positions, yet the row must still end with three units, one to a
  // slot.
  kinds.basicTypeSettings = {Setting{{P::Mid, P::Right}}};
  kinds.typeUnlocks = {{Types::Basic, 0, 0}};
  UnitPlacementSlot* row = MakeRow(0.f);
  row->unitSlotTypeSO = &kinds;
  row->CreatePlacementUnits();
  Seconds(1.f);
  ASSERT_EQ(row->GetInSlotUnits().size(), 3u);
  for (const eng::Ref<Unit>& u : row->GetInSlotUnits()) EXPECT_EQ(u->GetUnitSo(), chick);
}

TEST_F(PlacementSlotTest, EachRefreshRunsTheOutOfMoveCheck) {
  struct Counting : WorkAction {
    int played = 0;
    void ActionPlay() override { ++played; }
  };
  eng::GameObject* units = eng::CreateGameObject("Units");
  units->AddComponent<UnitEventManager>();
  auto* check = eng::CreateGameObject("Check")->AddComponent<Counting>();
  // The counting action takes the place of the level's own check, so each play of it stands for
  // one check run.
  LevelManager::Instance()->outOfMoveControl = check;
  UnitPlacementSlot* row = MakeRow(0.f);
  row->CreatePlacementUnits();
  Seconds(1.f);
  EXPECT_EQ(check->played, 1);

  // Not once the level is won.
  LevelManager::Instance()->LevelComplete();
  row->CreatePlacementUnits();
  Seconds(1.5f);
  EXPECT_EQ(check->played, 1);
}

// The pool one fill draws from, for an unlock value of 3.
TEST(UnitSlotTypeTest, PoolFollowsUnlocksAndLuck) {
  eng::Engine engine;
  DataSO progress{"Progress", DataValueTypes::Int, {"3", "0"}};
  const Setting single{}, pair{{P::Mid, P::Right}}, corner{{P::Mid, P::Top, P::Right}};
  struct Case {
    const char* what;
    std::vector<UnitSlotTypeSO::TypeUnlock> unlocks;
    std::size_t poolSize;
  };
  // The entries read kind, threshold, luck. Luck is 0 or 100, so no result hangs on chance. Medium
  // has two settings and basic one: basic plus medium at luck 100 gives 1 + 2 = 3, and two medium
  // entries with different thresholds give 2 + 2 = 4. Threshold 2 is open at a value of 3,
  // threshold 4 is not.
  const Case cases[] = {
      {"basic enters without a roll", {{Types::Basic, 0, 0}}, 1},
      {"luck 100 takes every medium setting", {{Types::Basic, 0, 0}, {Types::Medium, 2, 100}}, 3},
      {"luck 0 takes none", {{Types::Basic, 0, 0}, {Types::Medium, 2, 0}}, 1},
      {"a threshold above the value is locked", {{Types::Basic, 0, 0}, {Types::Heavy, 4, 100}}, 1},
      {"identical entries count once", {{Types::Basic, 0, 0}, {Types::Basic, 0, 0}}, 1},
      {"the same kind with another threshold counts again", {{Types::Basic, 0, 0}, {Types::Basic, 1, 0}}, 2},
      {"a kind in two kept entries enters twice", {{Types::Medium, 0, 100}, {Types::Medium, 1, 100}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitSlotTypeSO kinds("Slots");
    kinds.unlockRule = &progress;
    kinds.basicTypeSettings = {single};
    kinds.mediumTypeSettings = {pair, corner};
    kinds.heavyTypeSettings = {corner};
    kinds.typeUnlocks = c.unlocks;
    EXPECT_EQ(kinds.GetUnlockedTypeSettings().size(), c.poolSize);
  }
}

TEST(UnitSlotTypeTest, EverySlotDrawsFromOnePoolAndAnEmptyPoolStillOffersUnits) {
  eng::Engine engine;
  eng::LogCapture log;
  UnitSlotTypeSO kinds("Slots");
  kinds.mediumTypeSettings = {Setting{{P::Mid, P::Right}}};
  kinds.typeUnlocks = {{Types::Medium, 0, 100}};
  const std::vector<Setting> drawn = kinds.GetSpawnPos(3);
  ASSERT_EQ(drawn.size(), 3u);
  // The pool holds one setting, so three results mean that drawing a setting does not use it up.
  for (const Setting& s : drawn) EXPECT_EQ(s.unitPackPositions.size(), 2u);

  // Nothing unlocked: single units rather than a stalled row.
  kinds.typeUnlocks.clear();
  const std::vector<Setting> fallback = kinds.GetSpawnPos(3);
  ASSERT_EQ(fallback.size(), 3u);
  // An empty position list is the form a single unit takes. The fallback must also leave a line in
  // the log, as checked next.
  for (const Setting& s : fallback) EXPECT_TRUE(s.unitPackPositions.empty());
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace mk::testing
