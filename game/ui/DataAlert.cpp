/*
 * Switches a marker by the ratio of a value to its total, both parsed from the data's strings.
 */
#include "game/ui/DataAlert.h"

#include <algorithm>

#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"

namespace mk {

void DataAlert::Check() {
  eng::GameObject* marker = alertIcon.Get();
  if (!marker || !baseDataSO) return;
  const float total = MathFormulas::GetFloatFromString(baseDataSO->parameters.TotalValue);
  const float value = MathFormulas::GetFloatFromString(baseDataSO->parameters.Value);
  const float ratio = std::clamp(value / total, 0.f, total);
  // 7 of 25 gives 0.28 and shows the marker; 8 of 25 gives 0.32 and hides it.
  marker->SetActive(ratio <= kAlertRatio);
}

}  // namespace mk
