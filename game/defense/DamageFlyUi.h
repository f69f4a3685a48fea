// The flying damage number: pops in, rises 1.5 and fades out, then goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace mk {

class DamageFlyUi : public eng::Component {
 public:
  struct UiElements {
    eng::Ref<eng::Text> damageText;
    eng::Ref<eng::CanvasGroup> fade;
  };
  UiElements uiElements;

  // Shows the damage times ten and starts the flight.
  void SetDamageText(float damageAmount);

 private:
  eng::Routine FlyIe();
};

}  // namespace mk
