// Base of every screen: a component that owns a canvas object, open exactly
// while that canvas is active, opened and closed only through CanvasControl.
// Opening may tell the UiManager which moveable head-up parts stay beside it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/UINames.h"

namespace mk {

class UserInterface : public eng::Component {
 public:
  UINames uIName = UINames::Coin;
  eng::Ref<eng::GameObject> canvas;        // the screen's root; keep the component outside it
  std::vector<UINames> openWithAnotherUi;  // moveable parts that stay open beside this screen
  bool canCloseOtherUi = true;             // opening applies openWithAnotherUi

  // Opens (activate, moveable parts, Show) or closes (Hide); nothing when already so.
  void CanvasControl(bool isActive);
  // The canvas is active (and, for moveable screens, not on its way out).
  virtual bool IsOpen() const;

  // Runs after the canvas is activated; nothing here.
  virtual void Show() {}
  // Closes the screen: deactivates the canvas.
  virtual void Hide();

 protected:
  // For popup screens' Show and Hide: raise the popup signal through the
  // UiManager, which lowers it only when the last open popup closes.
  void PopupShown();
  void PopupHidden();
};

}  // namespace mk
