/*
 * Builds a label from a value and its total in one of three forms, then punches the icon and
 * rebuilds the parent's layout around the new text.
 */
#include "game/ui/DataWriter.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/ui/DataWidgetAnims.h"
#include "game/ui/UIHelper.h"

namespace mk {

std::string DataWriter::Format() const {
  if (!data) return info;
  const int a = MathFormulas::GetIntFromString(data->parameters.Value) + (startOne ? 1 : 0);
  const int b = MathFormulas::GetIntFromString(data->parameters.TotalValue);
  switch (writeType) {
    case UIDataWriteType::currentMax:
      return info + std::to_string(a) + "/" + std::to_string(b);
    case UIDataWriteType::onlyRemaning:
      // Kept between 0 and the total: of 10, a value of 12 leaves 0 and -3 leaves 10. The inner
      // max keeps the upper bound from going below 0 when the total is negative.
      return info + std::to_string(std::clamp(b - a, 0, std::max(b, 0)));
    case UIDataWriteType::onlyCurrent:
      break;
  }
  return info + std::to_string(a);
}

void DataWriter::Write() {
  if (!data) return;
  if (eng::Text* text = infoTmp.Get()) text->Value = Format();
  if (eng::RectTransform* picture = icon.Get()) PunchIcon(picture->GetTransform());
  if (eng::Transform* parent = GetTransform().Parent())
    UIHelper::RefreshLayoutGroupsImmediateAndRecursive(
        parent->GetGameObject().GetComponent<eng::RectTransform>());
}

}  // namespace mk
