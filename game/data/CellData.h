// A cell block (kind Cell) or a cell's scene object (kind Shelter).
#pragma once

#include <vector>

#include "game/data/EventData.h"
#include "game/data/PrefabData.h"

namespace mk {

class CellData final : public PrefabData {
 public:
  explicit CellData(std::string name) : PrefabData(std::move(name)) {}

  // Cell: the block's state object; Shelter: the cell object with its state objects.
  ObjectTemplateRef cellPrefab;
  std::vector<EventData> rewardData;  // given when the block breaks
};

}  // namespace mk
