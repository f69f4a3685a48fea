/*
 * Moves a progress bar to its value's share of the total, plays the shines and shakes the icon.
 * With a bar the shines wait for the fill to complete, without one they play at once; the icon
 * shakes straight away in both cases.
 */
#include "game/ui/DataProgressWriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/ui/DataWidgetAnims.h"

namespace mk {

void DataProgressWriter::Write() {
  if (!baseDataSO) return;
  const float total = MathFormulas::GetFloatFromString(baseDataSO->parameters.TotalValue);
  // Leaves before the division below, which a zero total would break.
  if (total <= 0.f) return;
  if (eng::Image* bar = uiElements.progressBar.Get()) {
    // A fill still running from an earlier raise would pull against the new one.
    eng::Tween::Kill(bar);
    const float value = std::max(MathFormulas::GetFloatFromString(baseDataSO->parameters.Value), 0.f);
    const float target = std::clamp(value / total, 0.f, total);
    eng::Ref<DataProgressWriter> self(this);
    eng::UiTween::Fill(*bar, target, kFillSeconds).OnComplete([self] {
      if (DataProgressWriter* writer = self.Get()) PlayShines(writer->uiElements.uiShine);
    });
  } else {
    PlayShines(uiElements.uiShine);
  }
  if (eng::Image* icon = uiElements.icon.Get()) ShakeIcon(icon->GetTransform());
}

}  // namespace mk
