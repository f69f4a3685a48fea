// One thing a person did with the pointer or the keyboard. The window platform
// and test scripts push the same events, so scripted input is real input.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace eng {

enum class InputEventKind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

struct InputEvent {
  InputEventKind Kind = InputEventKind::PointerMove;
  Vec2 Position{0.f};             // screen pixels, origin bottom-left, y up (pointer events)
  eng::Key Key = eng::Key::None;  // key events

  bool IsPointer() const { return Kind <= InputEventKind::PointerUp; }
  bool operator==(const InputEvent&) const = default;
};

// "PointerDown", "KeyUp", ...
std::string_view InputEventKindName(InputEventKind kind);

}  // namespace eng
