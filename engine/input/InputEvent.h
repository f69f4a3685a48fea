// One thing a person did with the pointer or the keyboard. The window platform
// and test scripts push the same events, so scripted input is real input.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace eng {

enum class InputEventKind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

// What drives the pointer. A finger hides what it holds, so the game may hold a
// dragged thing beside it; a mouse pointer hides nothing.
enum class PointerSource : std::uint8_t { Touch, Mouse };

struct InputEvent {
  InputEventKind Kind = InputEventKind::PointerMove;
  Vec2 Position{0.f};                           // screen pixels, origin bottom-left, y up (pointer events)
  eng::Key Key = eng::Key::None;                // key events
  PointerSource Source = PointerSource::Touch;  // pointer events

  bool IsPointer() const { return Kind <= InputEventKind::PointerUp; }
  bool operator==(const InputEvent&) const = default;
};

// "PointerDown", "KeyUp", ...
std::string_view InputEventKindName(InputEventKind kind);
// "touch" or "mouse".
std::string_view PointerSourceName(PointerSource source);

}  // namespace eng
