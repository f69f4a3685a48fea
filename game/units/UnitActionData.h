// One cell rule of a unit action asset: where to look and how far.
#pragma once

#include "game/units/UnitActionPosition.h"

namespace mk {

struct UnitActionData {
  UnitActionPosition unitActionPosition = UnitActionPosition::Current;
  int actionCellAmount = 0;
};

}  // namespace mk
