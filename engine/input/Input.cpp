/*
 * Turns raw pointer and key events into per-frame state in two stages. Push refuses malformed
 * events before they reach the queue, and Apply relies on that when it indexes _keys without a
 * check of its own. Held state carries over from frame to frame, while the pressed and released
 * flags last until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

std::string_view InputEventKindName(InputEventKind kind) {
  switch (kind) {
    case InputEventKind::PointerDown:
      return "PointerDown";
    case InputEventKind::PointerMove:
      return "PointerMove";
    case InputEventKind::PointerUp:
      return "PointerUp";
    case InputEventKind::KeyDown:
      return "KeyDown";
    case InputEventKind::KeyUp:
      return "KeyUp";
  }
  return "Unknown";
}

std::string_view PointerSourceName(PointerSource source) {
  return source == PointerSource::Mouse ? "mouse" : "touch";
}

Input& Input::Current() { return Engine::Current().GetInput(); }

void Input::Push(const InputEvent& event) {
  // Kind is a plain byte underneath, so a cast can carry a value past KeyUp; IsPointer would then
  // take it for a key event.
  if (event.Kind > InputEventKind::KeyUp) {
    Log::Warning("Input::Push: unknown event kind " + std::to_string(static_cast<int>(event.Kind)) +
                 "; event dropped");
    return;
  }
  if (event.IsPointer() && !(std::isfinite(event.Position.x) && std::isfinite(event.Position.y))) {
    Log::Warning(std::string("Input::Push: ") + std::string(InputEventKindName(event.Kind)) +
                 " at a position that is not a number; event dropped");
    return;
  }
  // Keeps None and out-of-range values away from the array index in Apply.
  if (!event.IsPointer() && !IsValidKey(event.Key)) {
    Log::Warning(std::string("Input::Push: ") + std::string(InputEventKindName(event.Kind)) +
                 " needs a key other than Key::None; event dropped");
    return;
  }
  _queue.push_back(event);
}

void Input::BeginFrame() {
  _pointerDown = false;
  _pointerUp = false;
  // Masking with kHeldBit drops the down and up bits but keeps a key that is still held.
  for (auto& k : _keys) k &= kHeldBit;

  // A handler that pushes while we apply queues for the next frame.
  std::swap(_queue, _applying);
  // Handlers run between events, so they see the state as of their own event, not the end of the
  // frame. Iterating _applying keeps a Push from a handler from invalidating this loop.
  for (const InputEvent& e : _applying) {
    Apply(e);
    EventApplied.Raise(e);
  }
  _applying.clear();
}

void Input::Apply(const InputEvent& e) {
  if (e.IsPointer()) _pointerSource = e.Source;
  switch (e.Kind) {
    case InputEventKind::PointerDown:
      _pointerPosition = e.Position;
      // A second down while held (say, a touch and its mouse echo) is not a new press.
      if (!_pointerHeld) {
        _pointerDown = true;
        _pressPosition = e.Position;
      }
      _pointerHeld = true;
      break;
    case InputEventKind::PointerMove:
      _pointerPosition = e.Position;
      break;
    case InputEventKind::PointerUp:
      _pointerPosition = e.Position;
      // An up with nothing held comes from a press outside the window.
      if (_pointerHeld) _pointerUp = true;
      _pointerHeld = false;
      break;
    case InputEventKind::KeyDown: {
      // The bits add up within a frame: a key pressed and released between two frames goes 0, 3,
      // then 6, so GetKeyDown and GetKeyUp both answer true while GetKey answers false.
      auto& k = _keys[static_cast<std::size_t>(e.Key)];
      if (!(k & kHeldBit)) k |= kDownBit;  // auto-repeat is not a new press
      k |= kHeldBit;
      break;
    }
    case InputEventKind::KeyUp: {
      auto& k = _keys[static_cast<std::size_t>(e.Key)];
      if (k & kHeldBit) k |= kUpBit;
      k &= static_cast<std::uint8_t>(~kHeldBit);
      break;
    }
  }
}

}  // namespace eng
