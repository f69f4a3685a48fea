// Shows a marker while a value has fallen to 30 % of its total or below
// (low health, few moves left); checked when created and on every raise.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/DataBoundWidget.h"

namespace mk {

class BaseData;

class DataAlert : public DataBoundWidget {
 public:
  static constexpr float kAlertRatio = 0.3f;

  eng::Ref<eng::GameObject> alertIcon;
  BaseData* baseDataSO = nullptr;

  // Shows or hides the marker from the value now.
  void Check();

 protected:
  BaseData* BoundData() const override { return baseDataSO; }
  void Show() override { Check(); }
};

}  // namespace mk
