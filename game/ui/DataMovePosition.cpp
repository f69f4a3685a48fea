/*
 * Hands the counter's record to MonetizationManager, from Start if a kind is already set, or
 * whenever Set is called.
 */
#include "game/ui/DataMovePosition.h"

#include "game/economy/MonetizationManager.h"

namespace mk {

void DataMovePosition::Start() {
  if (dataMove.prefabData) Register();
}

void DataMovePosition::Set(const PrefabData* prefabData) {
  dataMove.prefabData = prefabData;
  Register();
}

void DataMovePosition::Register() {
  // Filled only when empty, so a position chosen beforehand is kept.
  if (!dataMove.rewardMovePosition) dataMove.rewardMovePosition = &GetGameObject();
  MonetizationManager::Instance()->SetRewardData(dataMove);
}

}  // namespace mk
