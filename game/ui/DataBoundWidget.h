// The life cycle every widget bound to one data value shares: shown when
// created and whenever the value raises, listening only while enabled.
#pragma once

#include "engine/core/Component.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class BaseData;

class DataBoundWidget : public eng::Component, public IDataEventListener {
 public:
  void Awake() override { Show(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised() override { Show(); }

 protected:
  // The value listened to (read at each hook, so it may be set after the widget is made).
  virtual BaseData* BoundData() const = 0;
  // Brings the widget up to the value now.
  virtual void Show() = 0;
};

}  // namespace mk
