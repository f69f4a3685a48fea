/*
 * Drives buttons and sliders with simulated pointer input and checks clicks, capture, tints and
 * slider values. Press, Move and Release set up input that the UI acts on when a frame runs, so
 * results are read after Frame(). A click needs both press and release over the same interactable
 * button, while capture starts with a press on any blocking graphic and lasts through the frame of
 * the release. Handlers subscribed in the scenes record what the widgets report.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace uitest {
namespace {

using eng::Vec2;

// A 100 x 100 button at (100, 100) counting its clicks.
struct ButtonScene : UiScene {
  ButtonScene() {
    image = ImageBox(nullptr, {100, 100}, {100, 100});
    button = image->GetGameObject().AddComponent<eng::Button>();
    // The handler captures this scene by pointer, so the scene must stay where it was built; a
    // copy would leave the count going to the original.
    clicked = button->OnClick.Subscribe([this] { ++clicks; });
  }
  eng::Image* image;
  eng::Button* button;
  eng::Subscription clicked;
  int clicks = 0;
};

// Gives each TEST_F a fresh scene. The table test below builds its own ButtonScene for each case
// instead.
class ButtonTest : public ::testing::Test, public ButtonScene {};

TEST(Button, ClicksOnlyWhenPressedAndReleasedOverAnInteractableButton) {
  struct Case {
    const char* what;
    std::function<void(ButtonScene&)> setup;
    Vec2 press, release;
    int clicks;
  };
  // The hit area is half-open: x 100 is inside the button and x 200 is not, so buttons that share
  // an edge cannot both claim a point.
  const Case cases[] = {
      {"inside", nullptr, {150, 150}, {150, 150}, 1},
      {"min edges count as inside", nullptr, {100, 100}, {100, 100}, 1},
      {"outside", nullptr, {250, 150}, {250, 150}, 0},
      {"max edges count as outside", nullptr, {200, 150}, {200, 150}, 0},
      {"released outside", nullptr, {150, 150}, {300, 300}, 0},
      {"pressed outside, released inside", nullptr, {300, 300}, {150, 150}, 0},
      {"covered by a later sibling",
       [](ButtonScene& t) {
         // Spans 120 to 180 on both axes, so it lies over the press point, and being created later
         // it is on top.
         t.ImageBox(nullptr, {120, 120}, {60, 60});
       },
       {150, 150},
       {150, 150},
       0},
      {"later sibling that is no raycast target",
       [](ButtonScene& t) {
         t.ImageBox(nullptr, {120, 120}, {60, 60})->RaycastTarget = false;
       },
       {150, 150},
       {150, 150},
       1},
      {"earlier sibling underneath",
       [](ButtonScene& t) {
         t.ImageBox(nullptr, {0, 0}, {400, 400})->GetTransform().SetAsFirstSibling();
       },
       {150, 150},
       {150, 150},
       1},
      {"child label over it",
       [](ButtonScene& t) {
         // The pointer meets the child image, which has no button of its own, so the click has to
         // pass up to the parent's.
         t.ImageBox(&t.image->GetRectTransform(), {0, 0}, {50, 50});
       },
       {110, 110},
       {110, 110},
       1},
      {"disabled button", [](ButtonScene& t) { t.button->Interactable = false; }, {150, 150}, {150, 150}, 0},
      {"inside a non-interactable group",
       [](ButtonScene& t) { t.root->GetGameObject().AddComponent<eng::CanvasGroup>()->Interactable = false; },
       {150, 150},
       {150, 150},
       0},
      {"inside a group that lets the pointer through",
       [](ButtonScene& t) {
         t.image->GetGameObject().AddComponent<eng::CanvasGroup>()->BlocksRaycasts = false;
       },
       {150, 150},
       {150, 150},
       0},
      {"under a canvas sorted on top",
       [](ButtonScene& t) {
         eng::RectTransform* top = eng::CreateUiObject("top");
         eng::Canvas* c = top->GetGameObject().AddComponent<eng::Canvas>();
         // With a constant pixel size, 540 x 960 canvas units fill the default screen, which puts
         // this canvas over the press point without any scaling.
         c->ScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
         c->SortOrder = 1;
         t.ImageBox(top, {0, 0}, {540, 960});
       },
       {150, 150},
       {150, 150},
       0},
      {"over a canvas sorted below",
       [](ButtonScene& t) {
         eng::RectTransform* low = eng::CreateUiObject("low");
         eng::Canvas* c = low->GetGameObject().AddComponent<eng::Canvas>();
         c->ScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
         c->SortOrder = -1;
         t.ImageBox(low, {0, 0}, {540, 960});
       },
       {150, 150},
       {150, 150},
       1},
      {"hidden object",
       [](ButtonScene& t) { t.image->GetGameObject().SetActive(false); },
       {150, 150},
       {150, 150},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonScene t;
    // One frame runs before the setup, so each case alters a scene that is already live.
    t.engine.Tick(kFrame);
    // Cases that need no change pass nullptr, and calling an empty std::function would throw.
    if (c.setup) c.setup(t);
    t.Press(c.press);
    t.Frame();
    t.Release(c.release);
    t.Frame();
    EXPECT_EQ(t.clicks, c.clicks);
  }
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameStillClicks) {
  // Both edges arrive before a single frame, so the UI must handle press and release in that one
  // update and not lose the quick tap.
  Press({150, 150});
  Release({150, 150});
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, UiKeepsThePressFromPressUntilTheFrameOfItsRelease) {
  Frame();
  EXPECT_FALSE(ui().PointerCapturedByUi());
  Press({150, 150});
  Frame();
  EXPECT_TRUE(ui().PointerCapturedByUi());
  EXPECT_TRUE(ui().IsPointerOverUi());
  EXPECT_TRUE(input().GetMouseButtonDown(0));  // the board sees the press, and the flag to ignore it

  // The capture follows the press and not the position, so both flags stay set although no graphic
  // is under the pointer.
  Move({400, 800});  // dragged off every graphic
  Frame();
  EXPECT_TRUE(ui().PointerCapturedByUi());
  EXPECT_TRUE(ui().IsPointerOverUi());

  Release({400, 800});
  Frame();
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_TRUE(ui().PointerCapturedByUi());  // the release frame still belongs to the UI
  Frame();
  EXPECT_FALSE(ui().PointerCapturedByUi());
  EXPECT_FALSE(ui().IsPointerOverUi());
  EXPECT_EQ(clicks, 0);

  // A press on empty screen is the board's.
  Press({400, 800});
  Frame();
  EXPECT_FALSE(ui().PointerCapturedByUi());
  EXPECT_FALSE(ui().IsPointerOverUi());
  Release({400, 800});
  Frame();

  // A disabled button still holds the press: nothing under it should react.
  button->Interactable = false;
  Press({150, 150});
  Frame();
  EXPECT_TRUE(ui().PointerCapturedByUi());
  // Holding the press and being pressed are separate: the graphic blocks the pointer, yet no
  // selectable is marked as pressed.
  EXPECT_EQ(ui().PressedSelectable(), nullptr);
}

TEST_F(ButtonTest, TintsForPressedAndDisabled) {
  Press({150, 150});
  Frame();
  EXPECT_EQ(image->StateTint, button->PressedColor);
  Move({300, 300});
  Frame();
  EXPECT_EQ(image->StateTint, button->NormalColor);  // held, but no longer over it
  Release({300, 300});
  Frame();
  button->Interactable = false;
  Frame();
  EXPECT_EQ(image->StateTint, button->DisabledColor);
  // The state tint is kept apart from the image's own colour, and the vertex colour is the product
  // of the two.
  EXPECT_EQ(Quads().at(0).v[0].color, image->Color * button->DisabledColor);
}

TEST_F(ButtonTest, AHandlerMayDestroyTheButton) {
  // Destroys the button while its own OnClick is being raised, so the dispatch must survive losing
  // its event. Image and button dangle after the first tap, and the second tap finds nothing to
  // click.
  auto destroy = button->OnClick.Subscribe([this] { eng::DestroyImmediate(&button->GetGameObject()); });
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

// A 400 x 40 slider at (70, 100) with a fill and a handle, 0..10.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    eng::Image* back = ImageBox(nullptr, {70, 100}, {400, 40});
    slider = back->GetGameObject().AddComponent<eng::Slider>();
    fill = Box(&back->GetRectTransform(), {0, 0}, {0, 0}, "fill");
    handle = Box(&back->GetRectTransform(), {0, 0}, {20, 0}, "handle");
    slider->FillRect = fill;
    slider->HandleRect = handle;
    // The range is set before the handler subscribes, so nothing raised by this call can end up in
    // the recorded values.
    slider->SetRange(0, 10);
    changed = slider->OnValueChanged.Subscribe([this](float v) { values.push_back(v); });
  }
  // Screen x at fraction t of the slider's width; 0.25 gives 170, and values above 1 lie past its
  // right end.
  float At(float t) const { return 70.f + 400.f * t; }
  eng::Slider* slider;
  eng::RectTransform* fill;
  eng::RectTransform* handle;
  eng::Subscription changed;
  std::vector<float> values;
};

TEST_F(SliderTest, FollowsThePressAndTheDragAcrossItsRect) {
  slider->SetWholeNumbers(true);
  Press({At(0.25f), 120});
  Frame();
  EXPECT_EQ(slider->Value(), 3.f);  // 2.5 rounds up
  Move({At(0.62f), 300});           // off the slider vertically: the drag still counts
  Frame();
  EXPECT_EQ(slider->Value(), 6.f);
  Move({At(1.5f), 120});  // past the end clamps
  Frame();
  Release({At(1.5f), 120});
  Frame();
  EXPECT_EQ(slider->Value(), 10.f);
  // One notification for each change of value; releasing at the clamped end adds no second 10.
  EXPECT_EQ(values, (std::vector<float>{3.f, 6.f, 10.f}));
  EXPECT_EQ(fill->AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(handle->AnchorMin().x, 1.f);
  ExpectRect(fill->CanvasRect(), {70, 100, 400, 40});

  slider->SetValue(5);
  ExpectRect(fill->CanvasRect(), {70, 100, 200, 40});
  // The slider moves the handle by its anchors: the left edge lands at 70 + 200. Its own height is
  // zero, so the 40 comes from stretching over the slider.
  ExpectRect(handle->CanvasRect(), {270, 100, 20, 40});
  Move({At(0.9f), 120});  // not pressed: no drag
  Frame();
  EXPECT_EQ(slider->Value(), 5.f);
}

TEST_F(SliderTest, IgnoresThePointerWhenNotInteractableAndReversesByDirection) {
  slider->Interactable = false;
  Tap({At(0.8f), 120});
  EXPECT_EQ(slider->Value(), 0.f);
  slider->Interactable = true;
  slider->Direction = eng::SliderDirection::RightToLeft;
  Tap({At(0.8f), 120});
  // Measured from the right, 0.8 across is 0.2 of the range, which is 2. The fill then covers the
  // right-hand fifth, from anchor 0.8 to 1.
  EXPECT_NEAR(slider->Value(), 2.f, 1e-4f);
  EXPECT_NEAR(fill->AnchorMin().x, 0.8f, 1e-5f);
  slider->SetValueWithoutNotify(7);
  // The one entry is from the second tap; neither the ignored tap nor the silent set adds another.
  EXPECT_EQ(values.size(), 1u);
}

}  // namespace
}  // namespace uitest
