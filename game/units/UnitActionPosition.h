// Which cells around a unit's cell an action rule picks. Grid steps are (x, z):
// x grows to the right, z towards the top rows.
#pragma once

#include <optional>
#include <string_view>

namespace mk {

enum class UnitActionPosition {
  Current = 0,    // the base cell itself
  Random = 1,     // up to n distinct random block cells nearby
  Left = 2,       // (-1, 0)
  Right = 3,      // (+1, 0)
  Top = 4,        // (0, +1)
  Down = 5,       // (0, -1)
  LeftUp = 6,     // (-1, +1)
  LeftDown = 7,   // (-1, -1)
  RightUp = 8,    // (+1, +1)
  RightDown = 9,  // (+1, -1)
};

// "Current", "Left", ... as written in content; none for an unknown name.
std::optional<UnitActionPosition> UnitActionPositionFromName(std::string_view name);

}  // namespace mk
