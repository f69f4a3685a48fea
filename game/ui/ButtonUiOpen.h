// A button that opens a screen by name: plays the click feedback, and for
// Settings opens the scene's settings screen. Other names only click.
// Listens to the Button on the same object while enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/UINames.h"

namespace mk {

class ButtonUiOpen : public eng::Component {
 public:
  UINames uINames = UINames::Settings;

  // Plays feedback ButtonClick; Settings also opens the settings screen.
  void ButtonClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Subscription _click;
};

}  // namespace mk
