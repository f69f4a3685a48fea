// An item shown in screens and counted by a data value (a currency and the like).
#pragma once

#include <string>

#include "game/data/BaseData.h"
#include "game/data/PrefabData.h"

namespace mk {

class UiPrefabData final : public PrefabData {
 public:
  explicit UiPrefabData(std::string name) : PrefabData(std::move(name)) {}

  BaseData* baseData = nullptr;  // holds the player's amount
  std::string disableIcon;       // shown when the item cannot be used or bought
};

}  // namespace mk
