// A board's size and spacing, part of a level's grid definition.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace mk {

struct BoardSettings {
  bool equalWidth = false;         // keep the width odd (symmetric about x = 0)
  std::int32_t gridHeight = 3;     // rows
  std::int32_t gridWidth = 3;      // columns
  eng::Vec2 gridCellSize{2.f, 2.f};  // distance between cell centres: x across, y along the rows (scene z)
  eng::Vec2 shelterSize{2.f, 2.f};   // footprint of each cell's empty and closed state objects

  // The first column: -(gridWidth * 0.5) truncated towards zero.
  std::int32_t GetStartValue() const;
  // One past the last column: gridWidth * 0.5, rounded up when not whole.
  std::int32_t GetEndValue() const;
  // With equalWidth set, an even width grows by one.
  void OtoWith();
};

}  // namespace mk
