// Button handlers clicked through the pointer, and the button pulse.
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "ScreenFixture.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ButtonEffect.h"
#include "game/ui/ButtonUiOpen.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UiManager.h"

namespace mk::test {
namespace {

using N = FeedbackNames;

// A 100 x 100 button at pixel (100, 100) on a pixel-unit screen canvas, with
// the game's feedback controller and a UiManager.
class ButtonsTest : public FeedbackTest {
 protected:
  ButtonsTest() {
    eng::Screen::Reset();
    BuildFeedbackController();
    Record(N::ButtonClick);
    eng::CreateGameObject("UiManager")->AddComponent<UiManager>();
    eng::RectTransform* root = eng::CreateUiObject("Canvas");
    root->GetGameObject().AddComponent<eng::Canvas>()->ScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
    eng::RectTransform* box = eng::CreateUiObject("Button", root);
    box->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    box->SetPivot({0.5f, 0.5f});
    box->SetSizeDelta({100.f, 100.f});
    box->SetAnchoredPosition({150.f, 150.f});
    box->GetGameObject().AddComponent<eng::Image>();
    button = box->GetGameObject().AddComponent<eng::Button>();
  }
  ~ButtonsTest() override { eng::Screen::Reset(); }

  void Tap() {
    engine.GetInput().PushPointerDown({150.f, 150.f});
    Frames(1);
    engine.GetInput().PushPointerUp({150.f, 150.f});
    Frames(1);
  }
  float Scale() const { return button->GetTransform().LocalScale().x; }

  eng::Button* button = nullptr;
};

TEST_F(ButtonsTest, ButtonEffectClicksWhileEnabled) {
  auto* effect = button->GetGameObject().AddComponent<ButtonEffect>();
  Frames(1);
  Tap();
  EXPECT_EQ(Count(N::ButtonClick), 1);
  effect->SetEnabled(false);
  Tap();
  EXPECT_EQ(Count(N::ButtonClick), 1);
  effect->PlayEffect();  // bound by hand elsewhere
  EXPECT_EQ(Count(N::ButtonClick), 2);
}

TEST_F(ButtonsTest, ButtonUiOpenOpensOnlyTheSettingsScreenAndAlwaysClicks) {
  auto* settings = MakeScreen<CountingScreen>("Settings", UINames::Settings);
  auto* opener = button->GetGameObject().AddComponent<ButtonUiOpen>();
  struct Case {
    UINames name;
    bool opens;
  };
  const Case cases[] = {{UINames::Coin, false}, {UINames::LevelComplete, false}, {UINames::Settings, true}};
  int clicks = 0;
  for (const Case& c : cases) {
    opener->uINames = c.name;
    Tap();
    EXPECT_EQ(Count(N::ButtonClick), ++clicks) << static_cast<int>(c.name);
    EXPECT_EQ(settings->canvas->ActiveSelf(), c.opens) << static_cast<int>(c.name);
    EXPECT_EQ(settings->shows, c.opens ? 1 : 0);
  }

  // No settings screen in the scene yet: a click, and a note in the log.
  eng::DestroyImmediate(&settings->GetGameObject());
  Tap();
  EXPECT_EQ(Count(N::ButtonClick), clicks + 1);
  EXPECT_TRUE(log.Contains("ButtonUiOpen: no Settings screen in the scene; nothing opened"));
}

TEST_F(ButtonsTest, PulseRepeatsAfterItsDelayAndStopsAtScaleOneOnceNotInteractable) {
  button->GetTransform().SetLocalScale(eng::Vec3(0.7f));
  UIHelper::ButtonScaleAnim(button, 1.f, 0.07f);
  EXPECT_EQ(Scale(), 1.f);  // reset at once
  Frames(59);
  EXPECT_EQ(Scale(), 1.f);  // waiting out the delay
  Frames(15);
  EXPECT_GT(Scale(), 1.01f);  // punching
  Frames(17);                 // 1.5 s: one pulse done, the next one waiting
  EXPECT_EQ(Scale(), 1.f);
  Frames(74);
  EXPECT_GT(Scale(), 1.01f);  // the second pulse

  button->Interactable = false;  // mid-pulse: this pulse ends, no other starts
  Frames(20);
  EXPECT_EQ(Scale(), 1.f);
  EXPECT_FALSE(eng::Tween::IsTweening(button->GetTransform()));
  Frames(120);
  EXPECT_EQ(Scale(), 1.f);

  UIHelper::ButtonScaleAnim(button, 0.f, 0.07f);  // not interactable: nothing starts
  EXPECT_FALSE(eng::Tween::IsTweening(button->GetTransform()));
}

}  // namespace
}  // namespace mk::test
