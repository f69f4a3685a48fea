// Restores a purchase made in an earlier run: when its record reads true on
// the first frame, the tag's purchase takes effect again.
#pragma once

#include "engine/core/Component.h"
#include "game/economy/CanBuyControl.h"

namespace mk {

class BaseData;

class BuyDataCheck : public eng::Component {
 public:
  BaseData* baseData = nullptr;  // the purchase record, read as a bool; owned by the content
  eng::Ref<CanBuyControl> canBuyControl;

  void Start() override;
};

}  // namespace mk
