/*
 * Holds a click subscription from OnEnable to OnDisable and sends each click to ButtonClick, which
 * plays the feedback before it looks at the screen name.
 */
#include "game/ui/ButtonUiOpen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UiManager.h"
#include "game/ui/UserInterface.h"

namespace mk {

void ButtonUiOpen::ButtonClick() {
  FeedbackController::Instance()->Play(FeedbackNames::ButtonClick);
  if (uINames != UINames::Settings) return;
  // Looked up on each click and not stored, so the screen may be built after this button.
  if (UserInterface* settings = UiManager::Instance()->FindScreen(UINames::Settings))
    settings->CanvasControl(true);
  else
    eng::Log::Warning("ButtonUiOpen: no Settings screen in the scene; nothing opened");
}

void ButtonUiOpen::OnEnable() {
  if (auto* button = GetComponent<eng::Button>())
    _click = button->OnClick.Subscribe([this] { ButtonClick(); });
}

void ButtonUiOpen::OnDisable() { _click.Reset(); }

}  // namespace mk
