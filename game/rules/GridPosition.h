// A board position: column x, row z. Compared by value, used as a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace mk {

struct GridPosition {
  std::int32_t x = 0;
  std::int32_t z = 0;

  friend bool operator==(const GridPosition&, const GridPosition&) = default;
  GridPosition operator+(const GridPosition& o) const { return {x + o.x, z + o.z}; }
  // "x: 1; z: 3": also the name of the cell's scene object.
  std::string ToString() const { return "x: " + std::to_string(x) + "; z: " + std::to_string(z); }
};

struct GridPositionHash {
  std::size_t operator()(const GridPosition& p) const noexcept {
    return std::hash<std::int64_t>{}((static_cast<std::int64_t>(p.x) << 32) ^
                                     static_cast<std::uint32_t>(p.z));
  }
};

}  // namespace mk
