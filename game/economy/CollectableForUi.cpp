#include "game/economy/CollectableForUi.h"

#include "game/data/PrefabData.h"
#include "game/economy/ItemIcon.h"
#include "game/economy/MonetizationManager.h"

namespace mk {

void CollectableForUi::SetData(std::shared_ptr<EventData> newData) {
  data = std::move(newData);
  eng::Image* image = icon.Get();
  if (!image || !data || !data->prefabData) return;
  const ItemIcon look = IconOf(*data->prefabData);
  image->Sprite = look.sprite;
  image->Color = look.color;
}

void CollectableForUi::OnDestroy() {
  if (data) MonetizationManager::SettleUnarrived(*data, amount);
}

}  // namespace mk
