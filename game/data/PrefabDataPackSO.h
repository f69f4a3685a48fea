// A pack: an ordered list of catalogue entries. An entry's id on a board is
// its index here, so reordering a shipped pack changes saved boards.
#pragma once

#include <string>
#include <vector>

#include "game/data/PrefabData.h"

namespace mk {

class PrefabDataPackSO {
 public:
  explicit PrefabDataPackSO(std::string name) : _name(std::move(name)) {}
  PrefabDataPackSO(const PrefabDataPackSO&) = delete;
  PrefabDataPackSO& operator=(const PrefabDataPackSO&) = delete;

  const std::string& Name() const { return _name; }
  // The entry with id `index`; null when out of range.
  const PrefabData* At(int index) const {
    return index >= 0 && index < static_cast<int>(pDataList.size()) ? pDataList[index] : nullptr;
  }
  // The id of `entry`, or -1 when the pack lacks it.
  int IndexOf(const PrefabData* entry) const {
    for (std::size_t i = 0; i < pDataList.size(); ++i)
      if (pDataList[i] == entry) return static_cast<int>(i);
    return -1;
  }

  std::vector<const PrefabData*> pDataList;

 private:
  std::string _name;
};

}  // namespace mk
