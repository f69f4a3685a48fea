// Runs an event list on its first frame and whenever a data value raises:
// how screens wire a reaction to a value without code of their own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class BaseData;

class DataEventListener : public eng::Component, public IDataEventListener {
 public:
  BaseData* data = nullptr;
  eng::Event<> raisedEvent;

  void Start() override { raisedEvent.Raise(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised() override { raisedEvent.Raise(); }
};

}  // namespace mk
