// The enemy paths of a tower-defence board as content: four groups (left,
// second left, right, second right), each of at least two paths, each path a
// line of world points smoothed into a curve.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace mk {

class EnemyPathsSO {
 public:
  enum Group { Left = 0, LeftTwo = 1, Right = 2, RightTwo = 3 };
  static constexpr int kGroupCount = 4;
  static constexpr const char* kGroupKeys[kGroupCount] = {"leftPaths", "leftTwoPaths", "rightPaths",
                                                          "rightTwoPaths"};

  using Path = std::vector<eng::Vec3>;

  explicit EnemyPathsSO(std::string name) : _name(std::move(name)) {}
  EnemyPathsSO(const EnemyPathsSO&) = delete;
  EnemyPathsSO& operator=(const EnemyPathsSO&) = delete;
  const std::string& Name() const { return _name; }

  std::array<std::vector<Path>, kGroupCount> groups;
  eng::Vec3 basePosition{0.f};   // where the paths end: the base and the farm
  eng::Vec3 spawnPosition{0.f};  // the enemies' parent

 private:
  std::string _name;
};

}  // namespace mk
