#include "game/ui/GoalTarget.h"

namespace mk {

void GoalTarget::SetData(std::string_view iconSprite, std::string value) {
  if (eng::Image* icon = uiElements.icon.Get(); icon && !iconSprite.empty()) icon->Sprite = iconSprite;
  if (eng::Text* text = uiElements.valueTmp.Get()) text->Value = std::move(value);
}

}  // namespace mk
