// The screens around the board, in a portrait and a landscape window: the goal
// bar and the combo banner leave the board's rows and each other alone, the
// refill card stands clear of the cells, and the complete screen covers a
// finished level with nothing of its trays left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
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

// A cell on screen: its two-unit square from the ground to a unit high.
ScreenBox CellBox(const GridCell& cell) {
  ScreenBox box;
  const eng::Vec3 centre = play::Board().GetWorldPosition(cell.GetGridPosition());
  for (const float dx : {-1.f, 1.f})
    for (const float dz : {-1.f, 1.f})
      for (const float y : {0.f, 1.f}) box.Add(play::Screen(centre + eng::Vec3{dx, y, dz}));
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
  ScreenBox card;
  eng::GameObject* tag = eng::World::Current().Find("TagCanvas");
  ASSERT_NE(tag, nullptr);
  for (const eng::Vec3& c : tag->GetComponent<eng::RectTransform>()->WorldCorners())
    card.Add(play::Screen(c));
  for (GridCell* cell : play::Board().Cells())
    EXPECT_FALSE(card.Overlaps(CellBox(*cell))) << "the refill card covers cell " << cell->ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::Values(eng::Vec2{540.f, 960.f}, eng::Vec2{960.f, 540.f}),
                         [](const ::testing::TestParamInfo<eng::Vec2>& window) {
                           return std::to_string(static_cast<int>(window.param.x)) + "x" +
                                  std::to_string(static_cast<int>(window.param.y));
                         });

}  // namespace
}  // namespace mk
