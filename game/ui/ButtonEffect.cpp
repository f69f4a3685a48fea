/*
 * Ties the click feedback to the button through a subscription that OnEnable takes and OnDisable
 * drops, so a disabled component does not react to clicks.
 */
#include "game/ui/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/FeedbackController.h"

namespace mk {

void ButtonEffect::PlayEffect() { FeedbackController::Instance()->Play(FeedbackNames::ButtonClick); }

void ButtonEffect::OnEnable() {
  if (auto* button = GetComponent<eng::Button>())
    _click = button->OnClick.Subscribe([this] { PlayEffect(); });
}

void ButtonEffect::OnDisable() { _click.Reset(); }

}  // namespace mk
