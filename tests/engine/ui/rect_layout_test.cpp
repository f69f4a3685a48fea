/*
 * Checks how rects get their place from anchors, pivot, offset and size, and how canvases map
 * their units to the screen or the world. The RectLayout tests work on a 400 x 200 screen with
 * expected rects in canvas units. The scaler and world canvas tests build their own engine, and
 * set the size of the screen themselves because it is shared, static state. A change to the screen
 * reaches existing rects through UpdateLayout(), so the tests call that before they measure again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SafeArea.h"

namespace uitest {
namespace {

using eng::Rect;
using eng::Vec2;

class RectLayout : public UiTest {
 protected:
  // The base fixture is constructed first, so this resize comes after its own set-up.
  RectLayout() { eng::Screen::SetSize(400, 200); }
};

TEST_F(RectLayout, PlacesRectsByAnchorsPivotAndOffsets) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;  // canvas space, parent is the 400 x 200 screen
  };
  // Size is the anchor span plus sizeDelta, and the pivot sits at its share of the anchor span
  // plus the anchored offset. In the last case the width is 400 - 40 = 360 and the pivot is at
  // 0.25 x 400 + 8 = 108, so the left edge is 108 - 0.25 x 360 = 18.
  const Case cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
      {"bottom-left point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
      {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 140, 50, 50}},
      {"top-left pivot on centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 1},
       {0, 0},
       {100, 100},
       {200, 0, 100, 100}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {0, 165, 400, 30}},
      {"part-stretched, pivot low", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {5, 0}, {10, 0}, {105, 0, 210, 100}},
      {"off-centre pivot, stretched", {0, 0}, {1, 0}, {0.25f, 0}, {8, 4}, {-40, 20}, {18, 4, 360, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::RectTransform* r = eng::CreateUiObject(c.what, root);
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchored);
    ExpectRect(r->CanvasRect(), c.expected);
    EXPECT_EQ(r->AnchoredPosition(), c.anchored);
    // Local space has its origin at the pivot, so a pivot of 0.25 on a width of 360 puts the left
    // edge at -90.
    EXPECT_NEAR(r->LocalRect().X, -c.pivot.x * c.expected.Width, 1e-4f);
  }
}

TEST_F(RectLayout, NestedRectsFollowParentScaleAndRotation) {
  eng::RectTransform* panel = eng::CreateUiObject("panel", root);
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({-100, -100});  // (50, 50) to (350, 150)
  eng::RectTransform* child = eng::CreateUiObject("child", panel);
  child->SetAnchors({1, 0}, {1, 0});
  child->SetPivot({1, 0});
  child->SetSizeDelta({40, 20});
  ExpectRect(child->CanvasRect(), {310, 50, 40, 20});

  panel->SetLocalScale({2, 2});  // about the panel's pivot at (200, 100)
  // Distances from the pivot double: the left edge goes from 110 to 220 right of x 200, and the
  // bottom from 50 to 100 below y 100.
  ExpectRect(child->CanvasRect(), {420, 0, 80, 40});

  // Scale goes back to one first, so that the numbers below come from the rotation alone.
  panel->SetLocalScale({1, 1});
  panel->SetLocalRotationZ(90.f);  // the child's corner at (150, -50) from the pivot turns to (50, 150)
  const auto c = child->CanvasCorners();
  EXPECT_NEAR(c[1].x, 250.f, 1e-3f);  // bottom-right corner of the child
  EXPECT_NEAR(c[1].y, 250.f, 1e-3f);
  // The canvas rect is the upright box around the turned corners, so the child's 40 x 20 becomes
  // 20 x 40.
  ExpectRect(child->CanvasRect(), {230, 210, 20, 40});
}

TEST_F(RectLayout, AnchoringHoldsWhenTheParentResizesAndAfterTransformMoves) {
  eng::RectTransform* corner = Box(root, {10, 10}, {20, 20});
  corner->SetAnchors({1, 1}, {1, 1});  // pinned to the top-right, 10 units in
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  ExpectRect(corner->CanvasRect(), {370, 170, 20, 20});

  // A move through the Transform (what Tween::LocalMove does) becomes part of the anchored position...
  eng::Transform& t = corner->GetTransform();
  t.SetLocalPosition(t.LocalPosition() + eng::Vec3(-5, 0, 0));
  EXPECT_EQ(corner->AnchoredPosition(), Vec2(-15, -10));

  // ...which the layout keeps against the new top-right corner.
  eng::Screen::SetSize(600, 300);
  // The offset of -15, -10 now counts from (600, 300): the right edge is at 585 and the left one
  // 20 lower, at 565.
  ui().UpdateLayout();
  ExpectRect(corner->CanvasRect(), {565, 270, 20, 20});

  // A Transform tween drives the same element.
  eng::Tween::LocalMoveX(t, t.LocalPosition().x - 100.f, 0.1f);
  // Ten frames outlast the 0.1-second tween, which takes the offset from -15 to -115.
  engine.RunFrames(10, kFrame);
  ui().UpdateLayout();
  EXPECT_NEAR(corner->AnchoredPosition().x, -115.f, 1e-3f);
}

TEST_F(RectLayout, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
  eng::RectTransform* r = eng::CreateUiObject("half", root);
  r->SetAnchors({0, 0}, {0.5f, 1});
  r->SetSizeWithCurrentAnchors(eng::RectAxis::Horizontal, 150);
  r->SetSizeWithCurrentAnchors(eng::RectAxis::Vertical, 50);
  // The anchors span 200 x 200 here, so sizes of 150 and 50 are stored as differences of -50 and
  // -150.
  EXPECT_EQ(r->SizeDelta(), Vec2(-50, -150));
  EXPECT_EQ(r->Size(), Vec2(150, 50));
  EXPECT_EQ(r->AnchorMax(), Vec2(0.5f, 1));
}

TEST_F(RectLayout, SafeAreaFollowsTheScreen) {
  eng::Screen::SetSafeArea({0, 20, 400, 160});
  eng::RectTransform* safe = eng::CreateUiObject("safe", root);
  safe->GetGameObject().AddComponent<eng::SafeArea>();
  // Adding the component is enough for the first fit; the later change of safe area needs a layout
  // update.
  ExpectRect(safe->CanvasRect(), {0, 20, 400, 160});
  eng::Screen::SetSafeArea({10, 0, 380, 200});
  ui().UpdateLayout();
  ExpectRect(safe->CanvasRect(), {10, 0, 380, 200});
}

TEST(CanvasScaler, MatchesWidthOrHeightInLogSpace) {
  struct Case {
    int w, h;
    float match, scale;
  };
  // The scale is (w / 1080)^(1 - match) x (h / 1920)^match. For 1080 x 2400 at 0.5 that is the
  // root of 1 x 1.25, about 1.118; for 1920 x 1080 the ratios 1.778 and 0.5625 multiply to 1.
  const Case cases[] = {
      {540, 960, 0.5f, 0.5f},
      {1080, 1920, 0.5f, 1.f},
      {2160, 3840, 0.5f, 2.f},
      {1920, 1080, 0.5f, 1.f},  // landscape: the width and height ratios cancel
      {1920, 1080, 0.f, 1920.f / 1080.f},
      {1920, 1080, 1.f, 1080.f / 1920.f},
      {1080, 2400, 0.5f, std::sqrt(2400.f / 1920.f)},  // a tall phone
  };
  eng::Engine engine;
  eng::Canvas* canvas = eng::CreateUiObject("canvas")->GetGameObject().AddComponent<eng::Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
    eng::Screen::SetSize(c.w, c.h);
    canvas->MatchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
    // Whatever the scale, the root rect times that scale must cover the screen exactly.
    const Rect r = canvas->RootRect();
    EXPECT_NEAR(r.Width * c.scale, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(r.Height * c.scale, static_cast<float>(c.h), 1e-2f);
  }
  // The last case's size would otherwise carry over into later tests.
  eng::Screen::Reset();
}

TEST(CanvasScaler, ScreenCanvasDrawsInPixels) {
  eng::Engine engine;
  eng::Screen::Reset();  // 540 x 960: half the reference
  eng::RectTransform* root = eng::CreateUiObject("canvas");
  root->GetGameObject().AddComponent<eng::Canvas>();
  eng::RectTransform* full = eng::CreateUiObject("full", root);
  full->SetAnchors({0, 0}, {1, 1});
  full->SetSizeDelta({-100, -100});  // 50 canvas units in = 25 pixels in
  full->GetGameObject().AddComponent<eng::Image>();
  const auto draws = engine.GetUi().CollectDraws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].quads.size(), 1u);
  const eng::UiQuad& q = draws[0].quads[0];
  EXPECT_FALSE(draws[0].worldSpace);
  // Quads of a screen canvas are already in pixels: the far corner is 540 - 25 and 960 - 25, and
  // the world corners agree.
  EXPECT_EQ(q.v[0].position, eng::Vec3(25, 25, 0));
  EXPECT_EQ(q.v[2].position, eng::Vec3(515, 935, 0));
  EXPECT_EQ(full->WorldCorners()[2], eng::Vec3(515, 935, 0));
}

TEST(WorldCanvas, PlacesUnitsInTheWorldAndHitTestsThroughTheCamera) {
  eng::Engine engine;
  eng::Screen::Reset();
  eng::GameObject* cam = eng::CreateGameObject("camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<eng::Camera>();
  cam->GetTransform().SetPosition({0, 0, -10});

  eng::GameObject* piece = eng::CreateGameObject("piece");
  piece->GetTransform().SetPosition({2, 0, 0});
  eng::RectTransform* bar = eng::CreateUiObject("bar", nullptr);
  // Passing false keeps the bar's local values, so it takes its place from the piece at x 2.
  bar->GetTransform().SetParent(&piece->GetTransform(), false);
  bar->SetSizeDelta({200, 40});
  eng::Canvas* canvas = bar->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->WorldScale = 0.01f;
  bar->GetGameObject().AddComponent<eng::Image>();

  const auto draws = engine.GetUi().CollectDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_TRUE(draws[0].worldSpace);
  // The quad stays in canvas units and toWorld carries it out: 2 + 100 x 0.01 = 3 across and 20 x
  // 0.01 = 0.2 up.
  const eng::Vec3 right = draws[0].toWorld * eng::Vec4(draws[0].quads[0].v[2].position, 1.f);
  EXPECT_NEAR(right.x, 3.f, 1e-5f);  // 100 units right of the centre, at 0.01 each
  EXPECT_NEAR(right.y, 0.2f, 1e-5f);

  // The bar covers x 1 to 3 and y -0.2 to 0.2 in the world, so y 0.1 hits and y 0.3 passes above
  // it.
  const eng::Vec3 onBar = cam->GetComponent<eng::Camera>()->WorldToScreenPoint({2.5f, 0.1f, 0});
  EXPECT_NE(engine.GetUi().Raycast({onBar.x, onBar.y}), nullptr);
  const eng::Vec3 above = cam->GetComponent<eng::Camera>()->WorldToScreenPoint({2.5f, 0.3f, 0});
  EXPECT_EQ(engine.GetUi().Raycast({above.x, above.y}), nullptr);
}

// Health bars and price tags turn with the camera so they always read flat.
TEST(WorldCanvas, FacingTheCameraTakesItsRotationAndKeepsItsPlace) {
  eng::Engine engine;
  eng::GameObject* cam = eng::CreateGameObject("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<eng::Camera>();
  cam->GetTransform().SetPosition({0, 10, -8});
  // The tilted view gives the camera a rotation that an unturned canvas could not match by chance.
  cam->GetTransform().LookAt(eng::Vec3{0, 0, 0});

  eng::RectTransform* tag = eng::CreateUiObject("tag", nullptr);
  tag->GetTransform().SetPosition({1, 2, 3});
  tag->GetTransform().SetEulerAngles({0, 90, 0});  // ignored while facing the camera
  tag->SetSizeDelta({100, 50});
  auto* canvas = tag->GetGameObject().AddComponent<eng::Canvas>();
  canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
  canvas->FaceCamera = true;

  const eng::Mat4 m = canvas->CanvasToWorld();
  // A w of 1 carries the translation along; the directions below use 0, so only rotation and scale
  // act, and normalizing removes the scale.
  const eng::Vec3 origin = m * eng::Vec4(0, 0, 0, 1);
  EXPECT_NEAR(glm::distance(origin, eng::Vec3(1, 2, 3)), 0.f, 1e-5f);
  // The canvas's normal (its -z side faces the viewer) is the camera's forward.
  const eng::Vec3 forward = glm::normalize(eng::Vec3(m * eng::Vec4(0, 0, 1, 0)));
  EXPECT_NEAR(glm::dot(forward, cam->GetTransform().Forward()), 1.f, 1e-5f);
  // Forward alone would leave the roll around it open, so up is compared as well.
  const eng::Vec3 up = glm::normalize(eng::Vec3(m * eng::Vec4(0, 1, 0, 0)));
  EXPECT_NEAR(glm::dot(up, cam->GetTransform().Up()), 1.f, 1e-5f);
}

}  // namespace
}  // namespace uitest
