// Shows a marker while a value has fallen to 30 % of its total or below
// (low health, few moves left); checked when created and on every raise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class BaseData;

class DataAlert : public eng::Component, public IDataEventListener {
 public:
  static constexpr float kAlertRatio = 0.3f;

  eng::Ref<eng::GameObject> alertIcon;
  BaseData* baseDataSO = nullptr;

  // Shows or hides the marker from the value now.
  void Check();

  void Awake() override { Check(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised() override { Check(); }
};

}  // namespace mk
