/*
 * Holds the record and amount that a flying icon carries, and credits them if the icon goes before
 * it arrives. The quit hook settles first and drops the record, so a later OnDestroy finds null
 * and does not credit it twice.
 */
#include "game/economy/CollectableForUi.h"

#include "game/data/JsonManager.h"
#include "game/data/PrefabData.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/UiBuild.h"

namespace mk {

void CollectableForUi::SetData(std::shared_ptr<EventData> newData) {
  data = std::move(newData);
  eng::Image* image = icon.Get();
  if (image && data && data->prefabData) uibuild::ShowItemIcon(*image, *data->prefabData);
}

void CollectableForUi::OnEnable() {
  _quitting = JsonManager::QuitSaving.Subscribe([this] {
    if (data) MonetizationManager::SettleBeforeQuitSave(*data, amount);
    data.reset();
  });
}

void CollectableForUi::OnDestroy() {
  if (data) MonetizationManager::SettleUnarrived(*data, amount);
}

}  // namespace mk
