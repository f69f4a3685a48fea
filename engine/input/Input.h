// Pointer and keyboard state for game code, one per Engine. Events are queued
// with Push and applied in order by BeginFrame at the start of each frame, so
// every script in a frame sees the same state. The pointer is one-finger: the
// first mouse button and the first touch are both button 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace eng {

class Input {
 public:
  // The current engine's input.
  static Input& Current();

  // Queues an event for the next BeginFrame (events pushed during a frame wait for the next).
  void Push(const InputEvent& event);
  void PushPointerDown(Vec2 position, PointerSource source = PointerSource::Touch) {
    Push({InputEventKind::PointerDown, position, Key::None, source});
  }
  void PushPointerMove(Vec2 position, PointerSource source = PointerSource::Touch) {
    Push({InputEventKind::PointerMove, position, Key::None, source});
  }
  void PushPointerUp(Vec2 position, PointerSource source = PointerSource::Touch) {
    Push({InputEventKind::PointerUp, position, Key::None, source});
  }
  void PushKey(Key key, bool down) {
    Push({down ? InputEventKind::KeyDown : InputEventKind::KeyUp, Vec2{0.f}, key});
  }
  // Events queued and not yet applied.
  std::size_t PendingCount() const { return _queue.size(); }

  // Clears the "this frame" flags, then applies the queued events in order.
  void BeginFrame();

  // Pressed this frame (button 0 only; other buttons answer false).
  bool GetMouseButtonDown(int button) const { return button == 0 && _pointerDown; }
  // Released this frame.
  bool GetMouseButtonUp(int button) const { return button == 0 && _pointerUp; }
  // Held after this frame's events.
  bool GetMouseButton(int button) const { return button == 0 && _pointerHeld; }
  // Last pointer position seen, in screen pixels (origin bottom-left).
  Vec2 MousePosition() const { return _pointerPosition; }
  // Where this frame's press went down: a press and a move queued in one frame
  // still pick what was under the press. The last position when not pressed this frame.
  Vec2 PressPosition() const { return _pointerDown ? _pressPosition : _pointerPosition; }
  // What drove the last pointer event.
  PointerSource Source() const { return _pointerSource; }
  // 1 while the finger is held, or was pressed or released this frame; else 0.
  int TouchCount() const { return _pointerHeld || _pointerDown || _pointerUp ? 1 : 0; }

  // Pressed this frame.
  bool GetKeyDown(Key key) const { return Flags(key) & kDownBit; }
  // Held after this frame's events.
  bool GetKey(Key key) const { return Flags(key) & kHeldBit; }
  // Released this frame.
  bool GetKeyUp(Key key) const { return Flags(key) & kUpBit; }

  // Raised for each event as BeginFrame applies it (Time::FrameCount() is the new frame's).
  Event<const InputEvent&> EventApplied;

 private:
  static constexpr std::uint8_t kHeldBit = 1, kDownBit = 2, kUpBit = 4;
  std::uint8_t Flags(Key key) const {
    return IsValidKey(key) ? _keys[static_cast<std::size_t>(key)] : std::uint8_t{0};
  }
  void Apply(const InputEvent& event);

  std::vector<InputEvent> _queue;
  std::vector<InputEvent> _applying;  // swapped with _queue while applying
  std::array<std::uint8_t, kKeyCount> _keys{};
  Vec2 _pointerPosition{0.f};
  Vec2 _pressPosition{0.f};
  PointerSource _pointerSource = PointerSource::Touch;
  bool _pointerHeld = false;
  bool _pointerDown = false;
  bool _pointerUp = false;
};

}  // namespace eng
