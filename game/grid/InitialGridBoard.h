// One cell's starting content, twice: by catalogue reference (what the design
// edits and a fresh board is built from) and by pack index (what saves hold).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "game/rules/GridState.h"

namespace mk {

class PrefabData;

// By id. unitIds: (pack selector: 1 = booster pack, else the level's unit pack; index; 0).
// cellIds: (0; index into the cell pack; 0). Components are truncated to ints.
struct InitialGridBoardData {
  std::int32_t gridStateId = 0;
  std::int32_t x = 0;
  std::int32_t z = 0;
  std::int32_t cellShelterId = 0;
  std::vector<eng::Vec3> unitIds;
  std::vector<eng::Vec3> cellIds;
};

struct InitialGridBoard {
  GridState gridState = GridState::Close;
  std::int32_t x = 0;
  std::int32_t z = 0;
  const PrefabData* cellShelter = nullptr;  // kind Shelter
  std::vector<const PrefabData*> cells;     // kind Cell, bottom first (state Cell)
  std::vector<const PrefabData*> units;     // kind Unit or Boaster; the first is the base unit (state Unit)
  InitialGridBoardData initialGridBoardData;
};

}  // namespace mk
