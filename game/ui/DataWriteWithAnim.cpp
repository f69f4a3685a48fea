/*
 * Writes a value handed in by the caller, shakes the icon and then rebuilds the layout; it holds
 * no data and registers no listener.
 */
#include "game/ui/DataWriteWithAnim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/ui/DataWidgetAnims.h"
#include "game/ui/UIHelper.h"

namespace mk {

void DataWriteWithAnim::Write(const BaseData& data) {
  // With startOne a stored 2 is written as 3.
  const int shown = MathFormulas::GetIntFromString(data.parameters.Value) + (startOne ? 1 : 0);
  if (eng::Text* text = uiElements.textTmp.Get()) text->Value = baseText + std::to_string(shown);
  if (eng::Image* icon = uiElements.icon.Get()) ShakeIcon(icon->GetTransform());
  UIHelper::RefreshLayoutGroupsImmediateAndRecursive(GetComponent<eng::RectTransform>());
}

}  // namespace mk
