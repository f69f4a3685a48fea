/*
 * Joins the data's listeners on enable and leaves them on disable, when data is set.
 */
#include "game/ui/DataEventListener.h"

#include "game/data/BaseData.h"

namespace mk {

void DataEventListener::OnEnable() {
  if (data) data->RegisterListener(this);
}

void DataEventListener::OnDisable() {
  if (data) data->UnRegisterListener(this);
}

}  // namespace mk
