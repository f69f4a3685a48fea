// The packs every level shares: shelters, cell blocks, boosters (and the
// design tool's icons and packs, which play does not read).
#pragma once

#include <string>

#include "game/data/PrefabDataPackSO.h"

namespace mk {

class GridEditorDataSO {
 public:
  explicit GridEditorDataSO(std::string name) : _name(std::move(name)) {}
  GridEditorDataSO(const GridEditorDataSO&) = delete;
  GridEditorDataSO& operator=(const GridEditorDataSO&) = delete;
  const std::string& Name() const { return _name; }

  std::string nullCellStateIcon, closeCellStateIcon, emptyCellStateIcon, unitCellStateIcon;
  const PrefabDataPackSO* cellShelters = nullptr;
  const PrefabDataPackSO* cellStatePack = nullptr;
  const PrefabDataPackSO* emptyStatePack = nullptr;
  const PrefabDataPackSO* closeStatePack = nullptr;
  const PrefabDataPackSO* boasterPack = nullptr;

 private:
  std::string _name;
};

}  // namespace mk
