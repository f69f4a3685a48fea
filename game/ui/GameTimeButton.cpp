#include "game/ui/GameTimeButton.h"

#include "engine/time/Time.h"
#include "game/ui/FeedbackController.h"

namespace mk {

void GameTimeButton::ButtonClick() {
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
  _click = button ? button->OnClick.Subscribe([this] { ButtonClick(); }) : eng::Subscription{};
}

}  // namespace mk
