#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace uitest {
namespace {

using eng::Rect;
using eng::Vec2;

// A 400 x 200 group at (50, 100) with three children of sizes 50x30, 70x40, 30x20.
class LayoutGroups : public UiTest {
 protected:
  template <class Group>
  Group* Make() {
    group = Box(nullptr, {50, 100}, {400, 200}, "group");
    Group* g = group->GetGameObject().AddComponent<Group>();
    g->Padding = {10, 20, 5, 15};  // left, right, top, bottom
    g->Spacing = 15;
    g->ChildForceExpandWidth = g->ChildForceExpandHeight = false;
    const Vec2 sizes[3] = {{50, 30}, {70, 40}, {30, 20}};
    for (int i = 0; i < 3; ++i) kids[i] = Box(group, {0, 0}, sizes[i]);
    return g;
  }
  Rect At(int i) {
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    return kids[i]->CanvasRect();
  }
  eng::RectTransform* group = nullptr;
  eng::RectTransform* kids[3] = {};
};

TEST_F(LayoutGroups, HorizontalPlacesChildrenWithPaddingSpacingAndAlignment) {
  auto* g = Make<eng::HorizontalLayoutGroup>();
  // Top of the inner area: 300 - 5 = 295.
  ExpectRect(At(0), {60, 265, 50, 30});
  ExpectRect(At(1), {125, 255, 70, 40});
  ExpectRect(At(2), {210, 275, 30, 20});

  g->ChildAlignment = eng::TextAnchor::LowerRight;  // 370 wide inside, 180 used: 190 spare
  ExpectRect(At(0), {250, 115, 50, 30});
  ExpectRect(At(2), {400, 115, 30, 20});

  g->ChildAlignment = eng::TextAnchor::MiddleCenter;  // inner height 180 from y 115
  ExpectRect(At(1), {220, 185, 70, 40});
}

TEST_F(LayoutGroups, ControlledSizesExpandToShareTheRow) {
  auto* g = Make<eng::HorizontalLayoutGroup>();
  g->ControlChildWidth = g->ControlChildHeight = true;
  g->ChildForceExpandWidth = g->ChildForceExpandHeight = true;
  // No preferred sizes: (370 - 30) / 3 each, the full inner height.
  const float w = 340.f / 3.f;
  ExpectRect(At(0), {60, 115, w, 180});
  ExpectRect(At(1), {60 + w + 15, 115, w, 180});
  ExpectRect(At(2), {60 + 2 * (w + 15), 115, w, 180});

  // Preferred widths from layout elements, without expanding: taken as asked.
  g->ChildForceExpandWidth = false;
  const float widths[3] = {40, 60, 80};
  eng::LayoutElement* elements[3];
  for (int i = 0; i < 3; ++i) {
    elements[i] = kids[i]->GetGameObject().AddComponent<eng::LayoutElement>();
    elements[i]->PreferredWidth = widths[i];
  }
  ExpectRect(At(1), {115, 115, 60, 180});
  EXPECT_FLOAT_EQ(g->PreferredSize(eng::RectAxis::Horizontal), 10 + 40 + 60 + 80 + 30 + 20);

  // A flexible child takes all the spare room.
  elements[2]->FlexibleWidth = 1;
  ExpectRect(At(2), {60 + 40 + 15 + 60 + 15, 115, 80 + 370 - 210, 180});
}

TEST_F(LayoutGroups, VerticalRunsFromTheTopAndSkipsIgnoredOrHiddenChildren) {
  auto* g = Make<eng::VerticalLayoutGroup>();
  g->ChildAlignment = eng::TextAnchor::UpperCenter;  // inner x 60..430, centre 245
  ExpectRect(At(0), {220, 265, 50, 30});
  ExpectRect(At(1), {210, 210, 70, 40});
  ExpectRect(At(2), {230, 175, 30, 20});

  kids[0]->GetGameObject().SetActive(false);
  ExpectRect(At(1), {210, 255, 70, 40});
  kids[1]->GetGameObject().AddComponent<eng::LayoutElement>()->IgnoreLayout = true;
  ExpectRect(At(2), {230, 275, 30, 20});
  EXPECT_FLOAT_EQ(g->PreferredSize(eng::RectAxis::Vertical), 5 + 20 + 15);
}

TEST_F(LayoutGroups, CanvasLaysOutNestedGroupsBeforeDrawing) {
  auto* outer = Make<eng::VerticalLayoutGroup>();
  outer->ControlChildHeight = true;
  eng::RectTransform* row = Box(group, {0, 0}, {300, 0}, "row");
  auto* inner = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
  inner->ChildForceExpandWidth = false;
  Box(row, {0, 0}, {20, 25});
  Box(row, {0, 0}, {20, 35});
  ui().CollectDraws();
  // The row asks for its tallest child's height.
  EXPECT_FLOAT_EQ(row->Size().y, 35.f);
  // The plain boxes above it ask for no height, so they fold to zero; 15 between each, from y 295 down.
  EXPECT_FLOAT_EQ(kids[0]->Size().y, 0.f);
  ExpectRect(row->CanvasRect(), {60, 295 - 3 * 15 - 35, 300, 35});
  (void)outer;
}

}  // namespace
}  // namespace uitest
