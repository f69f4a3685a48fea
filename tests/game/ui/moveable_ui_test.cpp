// The moveable head-up parts and the shared UI animations, frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/UIHelper.h"

namespace mk::test {
namespace {

constexpr float kFrame = 1.f / 60.f;

class MoveableUiTest : public ::testing::Test {
 protected:
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  // A screen whose canvas hangs in a real screen canvas, so layout runs each frame.
  MoveableUi* Screen(const std::string& name, UINames uiName) {
    MoveableUi* screen = MakeScreen<MoveableUi>(name, uiName, true);
    screen->canvas->GetTransform().SetParent(&canvasRoot->GetTransform(), false);
    eng::RequireRectTransform(*screen->canvas);
    return screen;
  }
  eng::RectTransform* Part(MoveableUi* screen, bool anim, eng::Vec2 hide, eng::Vec2 show) {
    eng::RectTransform* part =
        eng::CreateUiObject("Part", screen->canvas->GetComponent<eng::RectTransform>());
    screen->movePartSettingsList.push_back({anim, part, hide, show});
    return part;
  }
  static eng::Vec3 At(eng::RectTransform* r) { return r->GetTransform().LocalPosition(); }

  eng::Engine engine{eng::EngineOptions{.seed = 5}};
  eng::RectTransform* canvasRoot = [] {
    eng::RectTransform* r = eng::CreateUiObject("Canvas");
    r->GetGameObject().AddComponent<eng::Canvas>();
    return r;
  }();
};

TEST_F(MoveableUiTest, PartsStartHiddenSlideInOnTheFirstFrameAndTakeTheirDistanceTimesAFiveThousandth) {
  MoveableUi* screen = nullptr;
  eng::RectTransform *tall = nullptr, *wide = nullptr, *jump = nullptr;
  {
    eng::BuildScope scope;
    screen = Screen("Coin", UINames::Coin);
    tall = Part(screen, true, {0.f, 400.f}, {0.f, 0.f});     // 400 units: 2 s
    wide = Part(screen, true, {-300.f, 400.f}, {0.f, 0.f});  // 500 units: 2.5 s
    jump = Part(screen, false, {0.f, -200.f}, {10.f, 20.f});
  }
  int arrivals = 0;
  eng::Subscription sub = screen->showEvent.Subscribe([&] { ++arrivals; });
  EXPECT_EQ(At(tall), eng::Vec3(0.f, 400.f, 0.f));  // when created
  EXPECT_EQ(At(jump), eng::Vec3(0.f, -200.f, 0.f));

  Frames(60);  // half of the tall part's slide: InOutBack passes 0.5 exactly in the middle
  EXPECT_NEAR(At(tall).y, 400.f * (1.f - eng::Evaluate(eng::Ease::InOutBack, 0.5f)), 0.5f);
  EXPECT_EQ(At(jump), eng::Vec3(10.f, 20.f, 0.f));
  Frames(48);  // InOutBack overshoots past the shown position before it settles
  EXPECT_NEAR(At(tall).y, 400.f * (1.f - eng::Evaluate(eng::Ease::InOutBack, 0.9f)), 0.5f);
  EXPECT_LT(At(tall).y, 0.f);
  Frames(10);
  EXPECT_EQ(arrivals, 0);
  Frames(4);  // 2 s
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(At(tall), eng::Vec3(0.f));
  EXPECT_NE(At(wide), eng::Vec3(0.f));
  Frames(30);  // 2.5 s: one showEvent per animated part
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(At(wide), eng::Vec3(0.f));

  // Closing: the jump part is out at once and takes the canvas with it; sliders go on.
  screen->CanvasControl(false);
  EXPECT_EQ(At(jump), eng::Vec3(0.f, -200.f, 0.f));
  EXPECT_FALSE(screen->canvas->ActiveSelf());
  Frames(152);
  EXPECT_EQ(At(tall), eng::Vec3(0.f, 400.f, 0.f));
  EXPECT_EQ(At(wide), eng::Vec3(-300.f, 400.f, 0.f));
  EXPECT_EQ(arrivals, 2);
}

TEST_F(MoveableUiTest, CanvasStaysUntilTheSlideOutEndsAndAnOpenMidwayBringsThePartsBack) {
  MoveableUi* screen = nullptr;
  eng::RectTransform* part = nullptr;
  {
    eng::BuildScope scope;
    screen = Screen("Progress", UINames::LevelProgress);
    screen->otoStart = false;
    screen->canCloseOtherUi = false;
    part = Part(screen, true, {0.f, 200.f}, {0.f, 0.f});  // 1 s
  }
  Frames(1);
  EXPECT_EQ(At(part), eng::Vec3(0.f, 200.f, 0.f));  // no otoStart: stays hidden
  screen->Control(true);
  Frames(61);
  EXPECT_EQ(At(part), eng::Vec3(0.f));

  screen->CanvasControl(false);
  Frames(50);
  EXPECT_TRUE(screen->canvas->ActiveSelf());
  EXPECT_FALSE(screen->IsOpen());  // on its way out: closed as far as callers go
  screen->CanvasControl(false);    // closing again changes nothing
  Frames(12);
  EXPECT_FALSE(screen->canvas->ActiveSelf());

  // Opened again while sliding out: the slide out is dropped and the canvas stays.
  screen->CanvasControl(true);
  Frames(61);
  screen->CanvasControl(false);
  Frames(30);
  screen->CanvasControl(true);
  Frames(120);
  EXPECT_TRUE(screen->canvas->ActiveSelf());
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_EQ(At(part), eng::Vec3(0.f));
}

TEST_F(MoveableUiTest, OpenShakeGrowsInATenthThenPunchesAndEndsAtScaleOne) {
  eng::RectTransform* panel = eng::CreateUiObject("Panel", canvasRoot);
  panel->GetTransform().SetLocalScale(eng::Vec3(0.f));
  int ended = 0;
  UIHelper::UiOpenShake(panel, [&] { ++ended; });
  Frames(3);
  EXPECT_NEAR(panel->GetTransform().LocalScale().x, eng::Evaluate(eng::Ease::InCubic, 0.5f), 1e-3f);
  Frames(3);
  EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1.f, 1e-4f);
  Frames(5);  // punching out by a third
  EXPECT_GT(panel->GetTransform().LocalScale().x, 1.05f);
  Frames(2);
  EXPECT_EQ(ended, 0);
  Frames(4);  // 0.1 s + 0.15 s (a frame either way: the punch starts as the growth ends)
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(panel->GetTransform().LocalScale(), eng::Vec3(1.f));
  UIHelper::UiOpenShake(nullptr, [&] { ++ended; });  // nothing to pop: nothing happens
  Frames(20);
  EXPECT_EQ(ended, 1);
}

TEST_F(MoveableUiTest, LayoutRefreshPlacesNestedGroupsAtOnce) {
  eng::RectTransform* row = eng::CreateUiObject("Row", canvasRoot);
  row->SetSizeDelta({300.f, 100.f});
  auto* group = row->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>();
  group->ChildForceExpandWidth = false;
  group->Spacing = 10.f;
  eng::RectTransform* first = eng::CreateUiObject("A", row);
  first->SetSizeDelta({50.f, 50.f});
  eng::RectTransform* inner = eng::CreateUiObject("Inner", row);
  inner->SetSizeDelta({100.f, 100.f});
  inner->GetGameObject().AddComponent<eng::HorizontalLayoutGroup>()->ChildForceExpandWidth = false;
  eng::RectTransform* deep = eng::CreateUiObject("Deep", inner);
  deep->SetSizeDelta({20.f, 20.f});

  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(row);
  // Left edges, without waiting for a frame: A at the row's left, Inner 10 after A, Deep at Inner's left.
  EXPECT_NEAR(first->CanvasRect().X, row->CanvasRect().X, 1e-3f);
  EXPECT_NEAR(inner->CanvasRect().X, row->CanvasRect().X + 60.f, 1e-3f);
  EXPECT_NEAR(deep->CanvasRect().X, inner->CanvasRect().X, 1e-3f);
  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(nullptr);  // nothing to do
}

}  // namespace
}  // namespace mk::test
