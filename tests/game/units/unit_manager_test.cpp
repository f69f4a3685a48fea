/*
 * Checks which kinds the unit manager counts as being on the board and which one it hands out for
 * each source. Every test starts from an empty board one column wide and a level pack with a
 * single kind that is never placed, so getting that kind back shows that the pack was used.
 * Placing a unit also enters it in the manager's list, which is why the manager is created before
 * the first placement. Picks change state inside the manager, such as the previous pick and the
 * order counter, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "UnitBoardFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/units/UnitManager.h"

namespace mk::testing {
namespace {

using Source = UnitManager::GetTypeForUnit;

class UnitManagerTest : public UnitBoard {
 protected:
  void SetUp() override {
    a = Kind("A");
    b = Kind("B");
    packKind = Kind("FromPack");
    // The level data is static and points at settings and kinds of this fixture; the fixture's
    // destructor clears it again.
    LevelCreateManager::SetLevelData(&settings, {packKind});
    MakeBoard(1, 14);
    manager = eng::CreateGameObject("UnitManager")->AddComponent<UnitManager>();
  }
  UnitManager& Manager() { return *manager; }

  UnitManager* manager = nullptr;

  UnitData *a = nullptr, *b = nullptr, *packKind = nullptr;
};

TEST_F(UnitManagerTest, BoardListHoldsEachKindOnceInFirstSeenOrder) {
  Place(0, 3, b);
  Place(0, 0, a);
  Place(0, 1, b);
  // The order is that of placement, not of rows: b on row 3 came first. The second b adds no
  // entry, though Units still counts three.
  EXPECT_EQ(Manager().GetRandomBoardUnitList(), (std::vector<const PrefabData*>{b, a}));
  EXPECT_EQ(Manager().Units().size(), 3u);
}

TEST_F(UnitManagerTest, EvolvedAndFarRowsAreLeftOutAndPicksFallBackToThePack) {
  Place(0, 11, a);  // beyond row count + 10
  Place(0, 2, b)->evolutionUnit = true;
  EXPECT_TRUE(Manager().GetRandomBoardUnitList().empty());
  // Repeated, because one right answer from a random pick could be luck.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Manager().GetRandomBoardUnit(), packKind);
    EXPECT_EQ(Manager().GetInBoardUnitSo({}), packKind);
  }
  // The limit follows the rows taken out of play.
  rows.lastRowId = 1;
  // Row 11 was out of reach with lastRowId 0 and counts with 1. The b on row 2 stays out because
  // it is evolved, not because of its row.
  EXPECT_EQ(Manager().GetRandomBoardUnitList(), (std::vector<const PrefabData*>{a}));
  Place(0, 10, b);  // exactly row count + 10 counts
  EXPECT_EQ(Manager().GetRandomBoardUnitList(), (std::vector<const PrefabData*>{a, b}));
}

TEST_F(UnitManagerTest, InBoardPickAvoidsOfferedKindsAndThePreviousPick) {
  Unit* offeredA = Place(0, 0, a);
  Place(0, 1, b);
  // A is on offer, so B is the only candidate; asking again finds only the previous pick.
  EXPECT_EQ(Manager().GetInBoardUnitSo({offeredA}), b);
  // A is excluded as offered and B as the previous pick, so nothing on the board is left and the
  // pack steps in.
  EXPECT_EQ(Manager().GetInBoardUnitSo({offeredA}), packKind);
  // Everything on the board is on offer: any board kind.
  Unit* offeredB = Manager().Units()[1].Get();
  // With every board kind on offer, the pick falls back to the board and not to the pack. Which of
  // the two comes is random, so both are accepted.
  const PrefabData* pick = Manager().GetInBoardUnitSo({offeredA, offeredB});
  EXPECT_TRUE(pick == a || pick == b);
}

TEST_F(UnitManagerTest, CreateListKeepsAUnitOnceAndForgetsIt) {
  Unit* unit = Place(0, 0, a);  // placing adds it once already
  Manager().SetUnitInCreateList(unit);
  Manager().SetUnitInCreateList(unit);
  EXPECT_EQ(Manager().Units().size(), 1u);
  Manager().RemoveUnitInCreateList(unit);
  EXPECT_TRUE(Manager().Units().empty());
}

TEST_F(UnitManagerTest, OrderSourceWrapsAndKeepsItsCounterAcrossLists) {
  UnitData* c = Kind("C");
  Manager().SetOrderList({a, b, c});
  std::vector<const PrefabData*> handed;
  for (int i = 0; i < 4; ++i) handed.push_back(Manager().GetUnit(Source::InOrder));
  EXPECT_EQ(handed, (std::vector<const PrefabData*>{a, b, c, a}));
  Manager().SetOrderList({c, b});
  // Four draws from three kinds wrap the counter to 0 after c and leave it at 1. The new list
  // therefore starts at its second entry, b; a counter set back to 0 would give c.
  EXPECT_EQ(Manager().GetUnit(Source::InOrder), b);

  eng::LogCapture log;
  Manager().SetOrderList({});
  EXPECT_EQ(Manager().GetUnit(Source::InOrder), nullptr);
  // An empty list is reported once and gives null instead of a kind from the pack.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(UnitManagerTest, SourcesWithoutABoardDrawFromTheirPacks) {
  PrefabDataPackSO gridPack("GridUnits");
  gridPack.pDataList = {b};
  // InPack reads this pack, while InHide and the board sources on an empty board end at the level
  // pack. Two different kinds tell them apart.
  settings.unitPack = &gridPack;
  eng::LogCapture log;
  EXPECT_EQ(Manager().GetUnit(Source::InPack), b);
  EXPECT_EQ(Manager().GetUnit(Source::InHide), packKind);
  EXPECT_EQ(Manager().GetUnit(Source::InBoard), packKind);
  EXPECT_EQ(Manager().GetUnit(Source::InBoardWithLootCalc), packKind);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Manager().GetUnit(Source::InWave), packKind);  // no waves yet: refused, then the default
  EXPECT_EQ(log.Lines().size(), 1u);

  settings.unitPack = nullptr;
  // With both packs gone there is no default left, so null is a result callers must expect.
  LevelCreateManager::SetLevelData(&settings, {});
  EXPECT_EQ(Manager().GetUnit(Source::InPack), nullptr);
  EXPECT_EQ(Manager().GetUnit(Source::InHide), nullptr);
}

TEST_F(UnitManagerTest, LootPickPrefersKindsWhoseLuckRollSucceeds) {
  a->attributes.lootWeight = 100;
  b->attributes.lootWeight = 0;  // a roll of exactly 0 can still pass, so only the sure kind is checked
  Place(0, 0, a);
  Place(0, 1, b);
  int sure = 0;
  // Unlike GetInBoardUnitSo, this source may give the same kind many times running, so a can win
  // nearly all 50 draws.
  for (int i = 0; i < 50; ++i) sure += Manager().GetUnit(Source::InBoardWithLootCalc) == a;
  EXPECT_GE(sure, 49);
}

}  // namespace
}  // namespace mk::testing
