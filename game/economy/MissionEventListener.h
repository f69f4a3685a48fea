// The hub through which play reports that an object of some kind was
// collected, sold or used; the goal controller counts from it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/economy/MissionType.h"

namespace mk {

class PrefabData;

struct MissionEventListener {
  using ItemEvent = eng::Event<const PrefabData*, MissionType, eng::GameObject*>;
  static inline ItemEvent ItemCollected;
  static inline ItemEvent ItemSell;
  static inline ItemEvent ItemUse;

  static void OnItemCollected(const PrefabData* item, eng::GameObject* itemObj) {
    if (ItemCollected.HasListeners()) ItemCollected.Raise(item, MissionType::Collect, itemObj);
  }
  static void OnItemSold(const PrefabData* item, eng::GameObject* itemObj) {
    if (ItemSell.HasListeners()) ItemSell.Raise(item, MissionType::Sell, itemObj);
  }
  static void OnItemUse(const PrefabData* item, eng::GameObject* itemObj) {
    if (ItemUse.HasListeners()) ItemUse.Raise(item, MissionType::Use, itemObj);
  }
};

}  // namespace mk
