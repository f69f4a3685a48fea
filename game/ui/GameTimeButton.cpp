/*
 * Switches the game's time scale between two speeds and shows the result. A tap goes through the
 * subscription made in Bind to ButtonClick, which sets the scale and calls Refresh. The component
 * stores no speed of its own: both methods read the engine's time scale.
 */
#include "game/ui/GameTimeButton.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UiBuild.h"

namespace mk {

void GameTimeButton::ButtonClick() {
  // The scale is cut to a whole number, so 1.5 counts as 1. Anything but the normal speed, 0
  // included, goes back to normal.
  if (static_cast<int>(eng::Time::TimeScale()) == timeSpeeds[0]) {
    FeedbackController::Instance()->Play(FeedbackNames::SpeedUp);
    eng::Time::SetTimeScale(static_cast<float>(timeSpeeds[1]));
  } else {
    eng::Time::SetTimeScale(static_cast<float>(timeSpeeds[0]));
    FeedbackController::Instance()->Play(FeedbackNames::SpeedDown);
  }
  Refresh();
}

void GameTimeButton::Refresh() {
  const int speed = static_cast<int>(eng::Time::TimeScale());
  if (eng::Text* text = uiElements.timeTmp.Get())
    text->Value = std::to_string(speed == timeSpeeds[0] ? timeSpeeds[1] : timeSpeeds[0]) + "x";
  if (eng::Image* image = uiElements.icon.Get())
    image->Sprite = uiElements.iconSprites[speed == timeSpeeds[1] ? 1 : 0];
}

void GameTimeButton::Bind(eng::Button* button) {
  // A null button leaves an empty subscription, so taps are no longer followed.
  _click = button ? button->OnClick.Subscribe([this] { ButtonClick(); }) : eng::Subscription{};
}

GameTimeButton* BuildGameTimeButton(eng::RectTransform* slot) {
  if (!slot) return nullptr;
  using namespace uibuild;
  eng::BuildScope scope;
  eng::RectTransform* face = Stretch("GameTimeButton", slot);
  // The label starts empty; Refresh fills it from Start on.
  eng::Button* button = TextButton(face, kGreen, "", 56.f);
  const float side = 64.f;
  eng::RectTransform* icon = Placed("Icon", face, {0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {side, side});
  auto* speed = face->GetGameObject().AddComponent<GameTimeButton>();
  speed->uiElements.icon = Paint(icon, "SpeedNormal", kCream);
  // The label keeps to the right of the icon.
  if (eng::Transform* found = face->GetGameObject().GetTransform().Find("Label")) {
    eng::GameObject* label = &found->GetGameObject();
    auto* rect = label->GetComponent<eng::RectTransform>();
    // Narrowing by 24 + 64 = 88 and moving right by half, 44, takes the width from the icon's
    // side.
    rect->SetSizeDelta({-(24.f + side), 0.f});
    rect->SetAnchoredPosition({(24.f + side) * 0.5f, 0.f});
    speed->uiElements.timeTmp = label->GetComponent<eng::Text>();
  }
  speed->Bind(button);
  return speed;
}

}  // namespace mk
