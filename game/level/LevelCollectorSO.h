// The ordered list of level definitions; a level's id is its index.
// The save manager loads and saves the file of every level in it.
#pragma once

#include <vector>

#include "game/data/GameDataSO.h"

namespace mk {

class LevelCollectorSO {
 public:
  std::vector<GameDataSO*> levels;
};

}  // namespace mk
