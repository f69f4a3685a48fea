// Hits the block cells among the four side neighbours of the unit's cell,
// one after another, as a merge does.
#pragma once

#include "engine/routine/Routine.h"
#include "game/units/UnitAction.h"

namespace mk {

class DestroyNeighborsAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "DestroyNeighborsAction";

 protected:
  void ActionPlay() override;

 private:
  eng::Routine HitIe();
};

}  // namespace mk
