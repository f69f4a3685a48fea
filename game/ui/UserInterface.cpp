/*
 * Opens and closes a screen by switching its canvas object, with Show and Hide as the steps a
 * subclass can override.
 */
#include "game/ui/UserInterface.h"

#include "engine/core/Log.h"
#include "game/ui/UiManager.h"

namespace mk {

bool UserInterface::IsOpen() const {
  const eng::GameObject* root = canvas.Get();
  return root && root->ActiveSelf();
}

void UserInterface::CanvasControl(bool isActive) {
  eng::GameObject* root = canvas.Get();
  if (!root) {
    eng::Log::Error("UserInterface '" + GetGameObject().Name() +
                    "': no canvas set; give the screen its root object");
    return;
  }
  // IsOpen is virtual, so a subclass's own idea of open decides whether anything happens.
  if (IsOpen() == isActive) return;
  if (!isActive) {
    Hide();
    return;
  }
  root->SetActive(true);
  // The canvas is already active here, so the base IsOpen reads true if applying the list leads
  // back to this screen.
  if (canCloseOtherUi) UiManager::Instance()->ControlMoveableUi(openWithAnotherUi);
  Show();
}

void UserInterface::Hide() {
  if (eng::GameObject* root = canvas.Get()) root->SetActive(false);
}

void UserInterface::PopupShown() { UiManager::Instance()->PopupShown(*this); }
void UserInterface::PopupHidden() { UiManager::Instance()->PopupHidden(*this); }

}  // namespace mk
