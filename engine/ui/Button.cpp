#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerUp(const PointerData& p) {
  const bool click = p.Over && IsInteractable();
  Selectable::OnPointerUp(p);
  if (click) OnClick.Raise();  // last: a handler may destroy the button
}

}  // namespace eng
