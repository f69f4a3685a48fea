// A control that raises OnClick when pressed and released over itself while
// interactable. Handlers may destroy the button.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button final : public Selectable {
 public:
  Event<> OnClick;

  void OnPointerUp(const PointerData& p) override;
};

}  // namespace eng
