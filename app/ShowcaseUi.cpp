/*
 * Builds the showcase's overlay, a title bar above and a panel below with a button and a speed
 * slider. Layout helpers create the rects, others put an image or text on them, and the builder
 * wires the two controls. The button runs the caller's callback; the slider sets the global time
 * scale and rewrites its own label.
 */
#include "app/ShowcaseUi.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace mk {
namespace {

// A rect pinned to a point of its parent (anchor = pivot), at an offset.
eng::RectTransform* Pinned(const char* name, eng::RectTransform* parent, eng::Vec2 anchor, eng::Vec2 offset,
                           eng::Vec2 size) {
  eng::RectTransform* r = eng::CreateUiObject(name, parent);
  r->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, offsets are measured from the matching edge: anchor {1, 0.5}
  // with offset {-40, 0} leaves 40 units between the right edges of child and parent.
  r->SetPivot(anchor);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(offset);
  return r;
}

// Anchors on opposite corners and a zero size delta make the rect follow its parent's size
// exactly.
eng::RectTransform* Stretched(const char* name, eng::RectTransform* parent) {
  eng::RectTransform* r = eng::CreateUiObject(name, parent);
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  return r;
}

eng::Image* Panel(eng::RectTransform* r, const char* sprite, eng::Vec4 colour, bool sliced = true) {
  auto* image = r->GetGameObject().AddComponent<eng::Image>();
  image->Sprite = sprite;
  image->Type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
  image->Color = colour;
  return image;
}

eng::Text* Label(eng::RectTransform* r, std::string text, float size, eng::Vec4 colour) {
  auto* label = r->GetGameObject().AddComponent<eng::Text>();
  label->Value = std::move(text);
  label->FontSize = size;
  label->Color = colour;
  return label;
}

constexpr eng::Vec4 kInk{0.25f, 0.18f, 0.12f, 1.f};
constexpr eng::Vec4 kCream{1.f, 0.97f, 0.88f, 1.f};

}  // namespace

void BuildShowcaseUi(std::function<void()> onBurst) {
  eng::RectTransform* root = eng::CreateUiObject("Canvas");
  root->GetGameObject().AddComponent<eng::Canvas>();

  // Title bar.
  eng::RectTransform* bar = Pinned("TopBar", root, {0.5f, 1.f}, {0, -40}, {1000, 150});
  Panel(bar, "RoundedPanel", kCream);
  Label(Pinned("Title", bar, {0.f, 0.5f}, {50, 0}, {560, 120}), "Mergekeep", 76, kInk)->Align =
      eng::TextAlign::Left;
  eng::RectTransform* coinIcon = Pinned("CoinIcon", bar, {1.f, 0.5f}, {-250, 0}, {90, 90});
  Panel(coinIcon, "Coin", {1.f, 0.8f, 0.2f, 1.f}, false);
  eng::Tween::PunchScale(coinIcon->GetTransform(), eng::Vec3(0.2f), 0.6f).SetLoops(-1);
  Label(Pinned("Coins", bar, {1.f, 0.5f}, {-40, 0}, {200, 100}), "120", 64, kInk)->Align =
      eng::TextAlign::Right;

  // Bottom panel: a button and a speed slider.
  eng::RectTransform* panel = Pinned("Panel", root, {0.5f, 0.f}, {0, 50}, {1000, 300});
  Panel(panel, "RoundedPanel", {1.f, 1.f, 1.f, 0.92f});

  eng::RectTransform* buttonRect = Pinned("BurstButton", panel, {0.f, 0.5f}, {40, 0}, {380, 200});
  Panel(buttonRect, "RoundedPanel", {0.98f, 0.55f, 0.2f, 1.f});
  Label(Stretched("Label", buttonRect), "Burst!", 72, {1, 1, 1, 1});
  auto* button = buttonRect->GetGameObject().AddComponent<eng::Button>();
  static eng::Subscription clicked;  // the scene's lifetime; reset by the next build
  // The callback is moved into the handler, so `onBurst` is empty for any code added below this
  // point. An empty callback still lets the button animate.
  clicked = button->OnClick.Subscribe([onBurst = std::move(onBurst), buttonRect] {
    eng::Tween::PunchScale(buttonRect->GetTransform(), eng::Vec3(0.12f), 0.25f);
    if (onBurst) onBurst();
  });

  eng::Text* speedLabel =
      Label(Pinned("SpeedLabel", panel, {1.f, 1.f}, {-40, -30}, {500, 90}), "Speed 1.0x", 52, kInk);
  eng::RectTransform* track = Pinned("Slider", panel, {1.f, 0.f}, {-40, 60}, {500, 60});
  Panel(track, "Bar", {0.85f, 0.8f, 0.72f, 1.f});
  eng::RectTransform* fillArea = Stretched("Fill", track);
  Panel(fillArea, "Bar", {0.45f, 0.75f, 0.35f, 1.f});
  eng::RectTransform* handle = Pinned("Handle", track, {0.f, 0.5f}, {0, 0}, {90, 90});
  // Replaces the left-edge pivot from Pinned, so that the handle is centred on its point of the
  // track.
  handle->SetPivot({0.5f, 0.5f});
  Panel(handle, "Circle", {1.f, 1.f, 1.f, 1.f}, false);
  auto* slider = track->GetGameObject().AddComponent<eng::Slider>();
  slider->FillRect = fillArea;
  slider->HandleRect = handle;
  // The range comes before the value so that 1 is set within its limits. The lower end stays above
  // 0, so the slider can slow time but not stop it.
  slider->SetRange(0.25f, 2.f);
  // No notification is needed, as the label already reads 1.0x.
  slider->SetValueWithoutNotify(1.f);
  // Static so that the subscription outlives this function; building the overlay again replaces
  // it.
  static eng::Subscription speedChanged;
  // The handler may outlive the label, hence the Ref and the check. A value of 1.5 runs time at
  // one and a half speed and shows "Speed 1.5x".
  speedChanged = slider->OnValueChanged.Subscribe([speedLabel = eng::Ref<eng::Text>(speedLabel)](float v) {
    eng::Time::SetTimeScale(v);
    char text[32];
    std::snprintf(text, sizeof text, "Speed %.1fx", static_cast<double>(v));
    if (eng::Text* label = speedLabel.Get()) label->Value = text;
  });
}

}  // namespace mk
