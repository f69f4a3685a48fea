// Places a script or the bot points the finger at, written as text:
//   "cell X,Z"     the top of the board cell at column X, row Z
//   "drop X,Z"     where the finger goes so a held unit (carried ahead of it) hangs over cell X,Z
//   "pack X,Z"     the same for a held pack: its middle cell hangs over cell X,Z
//   "slot I"       the offer in placement slot I (0 = leftmost)
//   "world X,Y,Z"  a point in the scene
//   "screen X,Y"   a screen pixel (origin bottom-left)
//   "button NAME"  the middle of the first button on the open screen NAME (see ScreenNames.h)
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace mk {

struct BoardPlace {
  enum class Kind { Cell, Drop, Pack, Slot, World, Screen, Button };
  Kind kind = Kind::Cell;
  eng::Vec3 values{0.f};  // the numbers, in the order written
  std::string name;       // a button's screen
  std::string text;       // as written

  // Nothing, with the reason in `error`, when `text` is none of the forms above.
  static std::optional<BoardPlace> Parse(const std::string& text, std::string& error);
};

// The screen point of `place` now; nothing, with the reason, when the game has no such place.
std::optional<eng::Vec2> ResolvePlace(const BoardPlace& place, std::string& error);
// The world point under the finger for `place` (screen places have none).
std::optional<eng::Vec3> PlaceWorldPoint(const BoardPlace& place, std::string& error);

}  // namespace mk
