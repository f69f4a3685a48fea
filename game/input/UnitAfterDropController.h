// The level's switch: may a unit that landed on a cell be picked up again?
#pragma once

#include "engine/core/SingleInstance.h"

namespace mk {

class UnitAfterDropController : public eng::SingleInstance<UnitAfterDropController> {
 public:
  bool afterUnitDropCanMove = true;

  void SetAfterDrop(bool canMove) { afterUnitDropCanMove = canMove; }
};

}  // namespace mk
