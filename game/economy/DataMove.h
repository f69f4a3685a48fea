// A counter on screen that collectables of one kind fly to.
#pragma once

#include "engine/core/GameObject.h"

namespace mk {

class PrefabData;

struct DataMove {
  eng::Ref<eng::GameObject> rewardMovePosition;
  const PrefabData* prefabData = nullptr;
};

}  // namespace mk
