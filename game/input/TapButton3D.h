// A tappable scene object: a tap and its release raise bound event lists.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/input/DragAndDropInterfaces.h"

namespace mk {

class TapButton3D : public eng::Component, public ITapObject {
 public:
  eng::Event<> tapEvent;
  eng::Event<> releaseEvent;

  void OnTap() override {
    if (tapEvent.HasListeners()) tapEvent.Raise();
  }
  void OnRelease() override {
    if (releaseEvent.HasListeners()) releaseEvent.Raise();
  }
  bool CanMove() override { return false; }
};

}  // namespace mk
