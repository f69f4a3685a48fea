// Plays the click feedback when its button is clicked (the Button on the same
// object, while this is enabled), or when PlayEffect is called directly.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mk {

class ButtonEffect : public eng::Component {
 public:
  // Plays feedback ButtonClick.
  void PlayEffect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Subscription _click;
};

}  // namespace mk
