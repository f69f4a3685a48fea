// Temporary: stands in until the collectables land.
#include "game/economy/Collectable.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/CollectableForUi.h"

namespace mk {
void Collectable::Awake() {}
void Collectable::SetData(std::shared_ptr<EventData> d) { collectableData = std::move(d); }
void Collectable::GiveReward() {}
void CollectableForUi::SetData(std::shared_ptr<EventData> d) { data = std::move(d); }
// Null from Create3DCollectable or CreateUiCollectableInUi makes MonetizationManager::Create
// deliver that piece's amount at once, so the reward is still credited: 25 arrives as nine parts
// of 2 and one of 7, with nothing flying.
Collectable* CollectableCreatorUi::Create3DCollectable(std::shared_ptr<EventData>, eng::Vec3) { return nullptr; }
CollectableForUi* CollectableCreatorUi::CreateUiCollectable(std::shared_ptr<EventData>, eng::Vec3) { return nullptr; }
CollectableForUi* CollectableCreatorUi::CreateUiCollectableInUi(std::shared_ptr<EventData>, eng::RectTransform*) {
  return nullptr;
}
}  // namespace mk
