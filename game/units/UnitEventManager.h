// After every finished action and every drop: the level's out-of-move check,
// whose end asks for the bottom-row check.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"

namespace mk {

class UnitEventManager : public eng::SingleInstance<UnitEventManager> {
 public:
  static inline eng::Event<> UnitUpdated;

  // All actions of a unit have ended: the check, then UnitUpdated.
  void ActionEnd();
  // A drop has been handled: the check.
  void DropEndEvent();
  // A new set of offers in the placement slots runs the check too.
  void OnEnable() override;
  void OnDisable() override { _placementRefreshed.Reset(); }

 private:
  // The out-of-move check unless the level is complete.
  void Check();
  // Plays the level's out-of-move action with ControlBottomRow as its end.
  void ControlOutOfMove();
  static void ControlBottomRow();

  eng::Subscription _placementRefreshed;
};

}  // namespace mk
