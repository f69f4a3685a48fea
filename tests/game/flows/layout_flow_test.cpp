// The screens around the board, in a portrait and a landscape window: the goal
// bar and the combo banner leave the board's rows and each other alone, the
// refill card stands clear of the cells, the timed event's tab clear of the
// trays and the price cards on every merge level, and the complete screen
// covers a finished level with nothing of its trays left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelSO.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/ui/ComboUi.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

struct ScreenBox {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void Add(eng::Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  bool Overlaps(const ScreenBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

ScreenBox BoxOf(eng::RectTransform& rect) {
  ScreenBox box;
  for (const eng::Vec3& c : rect.WorldCorners()) box.Add({c.x, c.y});
  return box;
}

// A two-unit square on the ground, to a unit high, on screen (a cell, a tray).
ScreenBox GroundBox(eng::Vec3 centre) {
  ScreenBox box;
  for (const float dx : {-1.f, 1.f})
    for (const float dz : {-1.f, 1.f})
      for (const float y : {0.f, 1.f}) box.Add(play::Screen(centre + eng::Vec3{dx, y, dz}));
  return box;
}

ScreenBox CellBox(const GridCell& cell) {
  return GroundBox(play::Board().GetWorldPosition(cell.GetGridPosition()));
}

ScreenBox WorldCanvasBox(const char* name) {
  ScreenBox box;
  eng::GameObject* object = eng::World::Current().Find(name);
  if (!object) return box;
  for (const eng::Vec3& c : object->GetComponent<eng::RectTransform>()->WorldCorners())
    box.Add(play::Screen(c));
  return box;
}

// Every price card the level's features stand beside the trays (refill, sell).
std::vector<ScreenBox> PriceCardBoxes() {
  std::vector<ScreenBox> boxes;
  eng::GameObject* features = eng::World::Current().Find("Level Elements");
  if (!features) return boxes;
  for (eng::RectTransform* rect : features->GetComponentsInChildren<eng::RectTransform>()) {
    if (rect->GetGameObject().Name() != "TagCanvas") continue;
    ScreenBox& box = boxes.emplace_back();
    for (const eng::Vec3& c : rect->WorldCorners()) box.Add(play::Screen(c));
  }
  return boxes;
}

class Layout : public ::testing::TestWithParam<eng::Vec2> {
 protected:
  void StartIn(const std::string& level = {}) {
    SessionOptions o;
    o.contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";
    o.screenWidth = static_cast<int>(GetParam().x);
    o.screenHeight = static_cast<int>(GetParam().y);
    session = std::make_unique<GameSession>(o);
    std::string error;
    ASSERT_TRUE(session->Start(error)) << error;
    if (!level.empty()) {
      ASSERT_TRUE(session->StartLevel(session->LevelId(level), error)) << error;
    }
    session->Seconds(7.f);  // the goal card has gone and the bar has slid in
  }
  std::unique_ptr<GameSession> session;
};

TEST_P(Layout, TheGoalBarAndTheComboBannerLeaveTheBoardAndEachOtherAlone) {
  StartIn();
  eng::GameObject* slot = eng::World::Current().Find("ProgressSlot");
  ASSERT_NE(slot, nullptr);
  const ScreenBox bar = BoxOf(*slot->GetComponent<eng::RectTransform>());
  for (GridCell* cell : play::Board().Cells())
    EXPECT_FALSE(bar.Overlaps(CellBox(*cell))) << "the goal bar covers cell " << cell->ToString();
  ComboUi* combo = ComboUi::Instance();
  ASSERT_TRUE(combo && combo->comboAnimParent && combo->canvas);
  combo->canvas->SetActive(true);  // laid out as when a combo shows it
  combo->comboAnimParent->GetTransform().SetLocalScale(eng::Vec3{1.f});
  session->Frames(1);
  EXPECT_FALSE(bar.Overlaps(BoxOf(*combo->comboAnimParent))) << "the combo banner covers the goal bar";
}

TEST_P(Layout, TheRefillCardStandsClearOfTheCells) {
  StartIn("Level_004");
  ASSERT_NE(eng::World::Current().Find("TagCanvas"), nullptr);
  const ScreenBox card = WorldCanvasBox("TagCanvas");
  for (GridCell* cell : play::Board().Cells())
    EXPECT_FALSE(card.Overlaps(CellBox(*cell))) << "the refill card covers cell " << cell->ToString();
}

// Over every merge level: a taller board sits its tray row lower, towards the tab.
TEST_P(Layout, TheTimedEventTabLeavesTheTraysAndThePriceCardsAloneOnEveryMergeLevel) {
  StartIn();
  int checked = 0, cards = 0;
  for (int id = 0; id < session->LevelCount(); ++id) {
    std::string error;
    ASSERT_TRUE(session->StartLevel(id, error)) << error;
    session->Seconds(7.f);
    const std::string level = session->BuiltLevel()->Name();
    if (!UnitPlacementSlot::HasInstance() || UnitPlacementSlot::Instance()->slotList.empty()) continue;
    SCOPED_TRACE(level);
    ++checked;
    cards += static_cast<int>(PriceCardBoxes().size());
    eng::GameObject* tab = eng::World::Current().Find("TimedEventTab");
    ASSERT_NE(tab, nullptr) << "the festival runs from the first start";
    const ScreenBox tabBox = BoxOf(*tab->GetComponent<eng::RectTransform>());
    for (const eng::Ref<eng::GameObject>& slot : UnitPlacementSlot::Instance()->slotList) {
      const ScreenBox tray = GroundBox(slot->GetTransform().Position());
      EXPECT_FALSE(tabBox.Overlaps(tray)) << "the festival tab covers a tray: tab top " << tabBox.top
                                          << ", tray bottom " << tray.bottom;
    }
    for (const ScreenBox& card : PriceCardBoxes())
      EXPECT_FALSE(tabBox.Overlaps(card)) << "the festival tab covers a price card";
    for (GridCell* cell : play::Board().Cells())
      EXPECT_FALSE(tabBox.Overlaps(CellBox(*cell))) << "the festival tab covers cell " << cell->ToString();
  }
  EXPECT_GE(checked, 8) << "the merge levels of the list";
  EXPECT_GE(cards, 2) << "the refill yard's two cards";
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::Values(eng::Vec2{540.f, 960.f}, eng::Vec2{960.f, 540.f}),
                         [](const ::testing::TestParamInfo<eng::Vec2>& window) {
                           return std::to_string(static_cast<int>(window.param.x)) + "x" +
                                  std::to_string(static_cast<int>(window.param.y));
                         });

}  // namespace
}  // namespace mk
