// A unit or a booster (kinds Unit, Boaster).
#pragma once

#include <vector>

#include "game/data/Attributes.h"
#include "game/data/EventData.h"
#include "game/data/PrefabData.h"

namespace mk {

class UnitActionSO;

class UnitData final : public PrefabData {
 public:
  explicit UnitData(std::string name) : PrefabData(std::move(name)) {}

  ObjectTemplateRef unitPrefab;
  const PrefabData* evolutionPrefabData = nullptr;  // what equals merge into; none at the last level
  std::vector<const UnitActionSO*> actions;         // run when placed or merged
  std::vector<EventData> rewardData;
  Attributes attributes;
};

}  // namespace mk
