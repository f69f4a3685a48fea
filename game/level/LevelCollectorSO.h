// The ordered list of level definitions; a level's id is its index.
// The save manager loads and saves the file of every level in it.
#pragma once

#include <string>
#include <vector>

#include "game/level/LevelSO.h"

namespace mk {

class LevelCollectorSO {
 public:
  explicit LevelCollectorSO(std::string name = "LevelCollector") : _name(std::move(name)) {}
  LevelCollectorSO(const LevelCollectorSO&) = delete;
  LevelCollectorSO& operator=(const LevelCollectorSO&) = delete;
  const std::string& Name() const { return _name; }

  // How many levels the list defines.
  int Count() const { return static_cast<int>(levels.size()); }

  std::vector<LevelSO*> levels;

 private:
  std::string _name;
};

}  // namespace mk
