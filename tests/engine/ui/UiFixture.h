// An engine with a 540 x 960 screen and one screen canvas whose units are
// pixels, plus helpers to build UI and to press the pointer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

inline constexpr float kFrame = 1.f / 60.f;

class UiScene {
 public:
  UiScene() {
    // Screen state is static and outlives the scene, so it is reset here and again in the
    // destructor to keep one test's changes out of the next.
    eng::Screen::Reset();
    canvas = root->GetGameObject().AddComponent<eng::Canvas>();
    canvas->ScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
  }
  virtual ~UiScene() { eng::Screen::Reset(); }
  // Not copyable: root and canvas point into this scene's own engine.
  UiScene(const UiScene&) = delete;
  UiScene& operator=(const UiScene&) = delete;

  // A child rect placed by its bottom-left corner in the parent's rect.
  eng::RectTransform* Box(eng::RectTransform* parent, eng::Vec2 pos, eng::Vec2 size,
                          std::string name = "box") {
    eng::RectTransform* r = eng::CreateUiObject(std::move(name), parent ? parent : root);
    // Both anchors sit on the parent's bottom-left corner, so nothing stretches and the size delta
    // is the full size.
    r->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    r->SetPivot({0.f, 0.f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return r;
  }
  eng::Image* ImageBox(eng::RectTransform* parent, eng::Vec2 pos, eng::Vec2 size) {
    return Box(parent, pos, size, "image")->GetGameObject().AddComponent<eng::Image>();
  }

  void Frame() { engine.Tick(kFrame); }
  void Press(eng::Vec2 p) { input().PushPointerDown(p); }
  void Move(eng::Vec2 p) { input().PushPointerMove(p); }
  void Release(eng::Vec2 p) { input().PushPointerUp(p); }
  // Press and release go into separate frames, so the UI sees the pointer held down before it is
  // let go.
  void Tap(eng::Vec2 p) {
    Press(p);
    Frame();
    Release(p);
    Frame();
  }
  eng::Input& input() { return engine.GetInput(); }
  eng::UiSystem& ui() { return engine.GetUi(); }
  // The canvas's quads this frame.
  std::vector<eng::UiQuad> Quads() {
    // Only the first canvas's quads are returned, and an empty list is caught first because
    // front() needs an element.
    auto draws = ui().CollectDraws();
    return draws.empty() ? std::vector<eng::UiQuad>{} : draws.front().quads;
  }

  // Must stay the first member: the members below are initialised in order, and root needs a
  // running engine.
  eng::Engine engine{eng::EngineOptions{.seed = 3}};
  eng::RectTransform* root = eng::CreateUiObject("canvas");
  eng::Canvas* canvas = nullptr;
};

// googletest builds a new fixture for each test, so each one starts with a fresh engine and
// canvas.
class UiTest : public ::testing::Test, public UiScene {};

inline void ExpectRect(const eng::Rect& actual, const eng::Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
  EXPECT_NEAR(actual.Width, expected.Width, tolerance);
  EXPECT_NEAR(actual.Height, expected.Height, tolerance);
}

}  // namespace uitest
