// The level's switch saying whether a unit that landed on a cell may be
// picked up again; set from the level mode when the level is built.
#pragma once

#include "engine/core/SingleInstance.h"

namespace mk {

class UnitAfterDropController : public eng::SingleInstance<UnitAfterDropController> {
 public:
  bool afterUnitDropCanMove = true;

  void SetAfterDrop(bool canMove) { afterUnitDropCanMove = canMove; }
};

}  // namespace mk
