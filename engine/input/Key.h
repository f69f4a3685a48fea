// Keyboard keys the game and its debug tools read. Names round-trip through
// text so a session's recorded input can be written down and played back.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// clang-format off
enum class Key : std::uint8_t {
  None,
  Escape, Space, Return, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count  // not a key: the number of values above
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// True for the real keys (not None, not Count or beyond).
constexpr bool IsValidKey(Key key) { return key != Key::None && static_cast<int>(key) < kKeyCount; }
// "Escape", "F1", "A", "Alpha0", ...; "None" for anything that is not a key.
std::string_view KeyName(Key key);
// The key with that exact name, if any.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace eng
