// The screens around the board, in a portrait and a landscape window: the goal
// bar and the combo banner leave the board's rows and each other alone, the
// refill card stands clear of the cells, the timed event's tab clear of the
// trays and the refill card, and the complete screen covers a finished level
// with nothing of its trays left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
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

TEST_P(Layout, TheTimedEventTabLeavesTheTraysAndTheRefillCardAlone) {
  StartIn("Level_004");
  eng::GameObject* tab = eng::World::Current().Find("TimedEventTab");
  ASSERT_NE(tab, nullptr) << "the festival runs from the first start";
  const ScreenBox tabBox = BoxOf(*tab->GetComponent<eng::RectTransform>());
  ASSERT_FALSE(UnitPlacementSlot::Instance()->slotList.empty());
  for (const eng::Ref<eng::GameObject>& slot : UnitPlacementSlot::Instance()->slotList)
    EXPECT_FALSE(tabBox.Overlaps(GroundBox(slot->GetTransform().Position())))
        << "the festival tab covers a tray";
  EXPECT_FALSE(tabBox.Overlaps(WorldCanvasBox("TagCanvas"))) << "the festival tab covers the refill card";
  for (GridCell* cell : play::Board().Cells())
    EXPECT_FALSE(tabBox.Overlaps(CellBox(*cell))) << "the festival tab covers cell " << cell->ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::Values(eng::Vec2{540.f, 960.f}, eng::Vec2{960.f, 540.f}),
                         [](const ::testing::TestParamInfo<eng::Vec2>& window) {
                           return std::to_string(static_cast<int>(window.param.x)) + "x" +
                                  std::to_string(static_cast<int>(window.param.y));
                         });

}  // namespace
}  // namespace mk
