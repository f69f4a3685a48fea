/*
 * Fills one goal row, skipping an icon or text that isn't set, so a partly wired row still works.
 */
#include "game/ui/GoalTarget.h"

#include "game/ui/UiBuild.h"

namespace mk {

void GoalTarget::SetData(const PrefabData* iconOf, std::string value) {
  if (eng::Image* icon = uiElements.icon.Get(); icon && iconOf) uibuild::ShowItemIcon(*icon, *iconOf);
  if (eng::Text* text = uiElements.valueTmp.Get()) text->Value = std::move(value);
}

}  // namespace mk
