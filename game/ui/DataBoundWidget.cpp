/*
 * Adds the widget to its value's listeners on enable and removes it on disable, skipping either
 * when BoundData is null.
 */
#include "game/ui/DataBoundWidget.h"

#include "game/data/BaseData.h"

namespace mk {

void DataBoundWidget::OnEnable() {
  if (BaseData* data = BoundData()) data->RegisterListener(this);
}

void DataBoundWidget::OnDisable() {
  if (BaseData* data = BoundData()) data->UnRegisterListener(this);
}

}  // namespace mk
