// Where a dragged thing hangs relative to the pointer's point on the board.
// A finger hides what it holds, so touch keeps the thing ahead of the finger;
// a mouse pointer hides nothing, so the thing hangs under it and lands on the
// cell the pointer is over. Every drag reads the offset here.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace mk {

struct PointerHold {
  static constexpr float TouchZOffset = 2.f;  // held this far beyond the finger's point
  static constexpr float TouchYOffset = 0.f;

  static eng::Vec3 OffsetFor(eng::PointerSource source) {
    return source == eng::PointerSource::Touch ? eng::Vec3{0.f, TouchYOffset, TouchZOffset} : eng::Vec3{0.f};
  }
  // The offset for the pointer driving the current engine's input.
  static eng::Vec3 Current();
};

}  // namespace mk
