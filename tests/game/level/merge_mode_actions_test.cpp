// The merge mode's refill, win and sale, on a small board.
#include <gtest/gtest.h>

#include <vector>

#include "../units/UnitBoardFixture.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/data/BaseData.h"
#include "game/data/UiPrefabData.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridStateManager.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/level/LevelDataManager.h"
#include "game/level/MergeLevelComplete.h"
#include "game/level/RandomFillAction.h"
#include "game/level/UnitSell.h"
#include "game/level/UnitSellAction.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/UIEvents.h"

namespace mk::testing {
namespace {

// A closed cover that says whether it shows.
struct Cover : GridStateManager {
  bool shown = false;
  void ActivateState() override { shown = true; }
  void DisableState() override { shown = false; }
};

// Each test starts with chick as the sole kind in the level data, so a unit that the refill draws
// from that list can't be anything else.
class MergeModeActionsTest : public UnitBoard {
 protected:
  MergeModeActionsTest() {
    chick = Kind("Chick");
    LevelCreateManager::SetLevelData(&settings, {chick});
  }
  // Counts occupied cells, not units: a cell with a stack adds one. That is why the refill test
  // also checks the length of the unit lists.
  int CountUnits() const {
    int n = 0;
    for (GridCell* cell : GridManager::Instance()->GetGridSystem()->Cells()) n += cell->GetBaseUnit() ? 1 : 0;
    return n;
  }
  UnitData* chick = nullptr;
};

TEST_F(MergeModeActionsTest, RefillSendsOneUnitToEachEmptyCellAndReportsOnceAfterAllLanded) {
  MakeBoard(3, 1);
  Place(0, 0, chick);  // two cells stay empty: two flights
  int refills = 0;
  // -1 can't be a count, so a callback that never ran is told apart from one that saw an empty
  // board.
  int unitsAtRefill = -1;
  eng::Subscription done = RandomFillAction::Refill.Subscribe([&] {
    ++refills;
    // Counted inside the event, because a count taken after the wait would also pass if the report
    // came before the last landing. Expected is 1 placed + 2 landed = 3.
    unitsAtRefill = CountUnits();
  });
  eng::GameObject* go = eng::CreateGameObject("Fill");
  go->GetTransform().SetPosition({10.f, 0.f, -6.f});
  // Held through a Ref because the component is gone by the end of the test, when the handle is
  // asked whether it still points to something.
  eng::Ref<RandomFillAction> fill = go->AddComponent<RandomFillAction>();
  bool ended = false;
  fill->SetActionData([&ended] { ended = true; });
  EXPECT_EQ(fill->GetCreateCount(), 2);
  Seconds(1.f);

  EXPECT_EQ(refills, 1);
  EXPECT_EQ(unitsAtRefill, 3);
  EXPECT_TRUE(ended);
  for (int x = -1; x <= 1; ++x) {
    ASSERT_NE(Cell(x, 0)->GetBaseUnit(), nullptr);
    // One unit in each list shows that the two flights chose different cells and that the chick
    // already at x = 0 got no second unit on top.
    EXPECT_EQ(Cell(x, 0)->GetUnitList()->size(), 1u);
    EXPECT_EQ(Cell(x, 0)->GetGridState(), GridState::Unit);
  }
  EXPECT_FALSE(eng::Ref<RandomFillAction>(fill));            // a one-shot action
  EXPECT_EQ(eng::FindObjectOfType<ABPathMaker>(), nullptr);  // the flight paths are gone
}

TEST_F(MergeModeActionsTest, RefillWithoutAnEmptyCellSendsNothing) {
  MakeBoard(2, 1);
  // A board two wide has its columns at x = -1 and 0, so these two placements fill it.
  Place(-1, 0, chick);
  Place(0, 0, chick);
  int refills = 0;
  eng::Subscription done = RandomFillAction::Refill.Subscribe([&] { ++refills; });
  auto* fill = eng::CreateGameObject("Fill")->AddComponent<RandomFillAction>();
  bool ended = false;
  fill->SetActionData([&ended] { ended = true; });
  // No frame has run yet: with nothing to send, the action ends inside SetActionData. The Refill
  // event stays silent even so, which separates "ended" from "refilled".
  EXPECT_TRUE(ended);
  Seconds(0.5f);
  EXPECT_EQ(refills, 0);
  EXPECT_EQ(eng::FindObjectOfType<ABPathMaker>(), nullptr) << "no flight started";
}

TEST_F(MergeModeActionsTest, AWinClearsTheBoardThenConfettiThenTheCompletionScreen) {
  MakeBoard(3, 1);
  std::vector<eng::Ref<Unit>> units{Place(-1, 0, chick), Place(1, 0, chick)};
  std::vector<Cover*> covers;
  for (int x = -1; x <= 1; ++x) {
    // Pushed in column order, so covers[0], [1] and [2] belong to x = -1, 0 and 1, and the middle
    // one to the cell without a unit.
    covers.push_back(eng::CreateGameObject("Cover")->AddComponent<Cover>());
    Cell(x, 0)->GetCellShelter()->closeState = covers.back();
  }
  BuildSceneConfetti(nullptr, eng::Vec3{0.f}, 6.f);
  // Taken before the win starts, so that the loop below can watch for the frame in which this
  // burst becomes active.
  eng::Ref<eng::GameObject> firstBurst = ConfettiEffectInScene::Instance()->inSceneConfetti[0];
  double confettiAt = -1, screenAt = -1;
  eng::Subscription screen = LevelDataManager::CompleteScreenRequested.Subscribe(
      [&](const std::vector<EventData>&) { screenAt = Now(); });
  // A speed other than 1 makes the reset visible. The win must restore it at once, and the delays
  // measured below count from that moment.
  eng::Time::SetTimeScale(2.f);

  auto* win = eng::CreateGameObject("Win")->AddComponent<MergeLevelComplete>();
  const double start = Now();
  win->SetActionData({});
  EXPECT_EQ(eng::Time::TimeScale(), 1.f);
  EXPECT_TRUE(UIEvents::IsPopupActive);
  // Stops at the screen request, or after 90 frames, so a request that never comes fails the
  // checks with screenAt at -1 instead of looping forever.
  for (int i = 0; i < 90 && screenAt < 0; ++i) {
    Frames(1);
    if (confettiAt < 0 && firstBurst->ActiveSelf()) confettiAt = Now();
  }
  // Confetti comes 0.4 s after the win starts and the screen 0.5 s after that, at 0.9 s.
  EXPECT_NEAR(confettiAt - start, 0.4, 0.02);
  EXPECT_NEAR(screenAt - start, 0.9, 0.02);

  // Every unit vanished; the cells that held them show the closed cover,
  // while the board itself still files them as unit cells.
  for (const eng::Ref<Unit>& u : units) EXPECT_FALSE(u);
  EXPECT_TRUE(covers[0]->shown);
  EXPECT_FALSE(covers[1]->shown);  // the empty cell is left alone
  EXPECT_TRUE(covers[2]->shown);
  for (int x : {-1, 1}) EXPECT_EQ(Cell(x, 0)->GetGridState(), GridState::Unit);
}

// A pointer release carrying one object.
struct Dragged : IDragAndDropObject {
  eng::GameObject* object = nullptr;
  bool dropped = false;
  eng::GameObject* GetObject() override { return object; }
  void OnDropped() override { dropped = true; }
};

TEST_F(MergeModeActionsTest, SellingEmptiesTheCellFirstAndPaysAfterTheUnitVanished) {
  MakeBoard(2, 1);
  eng::Ref<Unit> unit = Place(0, 0, chick);
  DataSO balance("Coin", DataValueTypes::Int);
  UiPrefabData coin("Coin");
  // Ties the price to the balance: a sale at 7 coins has to take balance from "0" to "7".
  coin.baseData = &balance;
  auto* area = eng::CreateGameObject("Sell")->AddComponent<UnitSell>();
  area->sellPrice.prefabData = &coin;
  area->sellPrice.value = 7;

  std::vector<std::string> order;
  eng::Subscription sold =
      MissionEventListener::ItemSell.Subscribe([&](const PrefabData* item, MissionType, eng::GameObject*) {
        // The text freezes the unit's existence and the balance at the moment of the event, so one
        // comparison proves that the sale is reported before the unit goes and before the coins
        // arrive.
        order.push_back(std::string("sold ") + item->Name() + (unit ? " (unit still there)" : "") +
                        ", balance " + balance.parameters.Value);
      });

  Dragged drag;
  drag.object = &unit->GetGameObject();
  area->OnRelease(&drag);
  // Checked before any frame runs: the release itself frees the cell, while the unit lives on as a
  // child of the sell area until its exit is over.
  EXPECT_EQ(Cell(0, 0)->GetGridState(), GridState::Empty);
  EXPECT_EQ(Cell(0, 0)->GetBaseUnit(), nullptr);
  EXPECT_TRUE(unit->GetTransform().IsChildOf(area->GetTransform()));
  Seconds(0.3f);
  EXPECT_TRUE(order.empty());
  Seconds(1.f);
  EXPECT_EQ(order, (std::vector<std::string>{"sold Chick (unit still there), balance 0"}));
  EXPECT_EQ(balance.parameters.Value, "7");
  EXPECT_FALSE(unit);
  EXPECT_FALSE(drag.dropped);

  // Something that is not a unit is not sold: it drops as anywhere else.
  Dragged pack;
  pack.object = eng::CreateGameObject("Pack");
  area->OnRelease(&pack);
  EXPECT_TRUE(pack.dropped);
  Seconds(1.f);
  // The list and balance still carry the first sale, so 1 entry and "7" mean that the pack caused
  // neither an event nor a payment.
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(balance.parameters.Value, "7");
}

}  // namespace
}  // namespace mk::testing
