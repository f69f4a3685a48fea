// Where each unit of a multi-cell offer sits around the offer's centre.
#pragma once

namespace mk {

enum class UnitPackPositions {
  Mid = 0,
  Top = 1,
  TopRight = 2,
  Right = 3,
  BottomRight = 4,
  Bottom = 5,
  BottomLeft = 6,
  Left = 7,
  TopLeft = 8
};

}  // namespace mk
