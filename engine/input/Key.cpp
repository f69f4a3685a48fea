/*
 * Maps keys to names and back through one table indexed by the enum's value, so both directions
 * agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace eng {
namespace {

// Entries must stay in the order of Key: a name inserted or swapped in one place alone shifts what
// recorded text means.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",      "Escape", "Space",  "Return", "Backspace", "Tab",    "LeftArrow", "RightArrow", "UpArrow",
    "DownArrow", "F1",     "F2",     "F3",     "F4",        "F5",     "F6",        "F7",         "F8",
    "F9",        "F10",    "F11",    "F12",    "A",         "B",      "C",         "D",          "E",
    "F",         "G",      "H",      "I",      "J",         "K",      "L",         "M",          "N",
    "O",         "P",      "Q",      "R",      "S",         "T",      "U",         "V",          "W",
    "X",         "Y",      "Z",      "Alpha0", "Alpha1",    "Alpha2", "Alpha3",    "Alpha4",     "Alpha5",
    "Alpha6",    "Alpha7", "Alpha8", "Alpha9"};

}  // namespace

std::string_view KeyName(Key key) {
  const int i = static_cast<int>(key);
  return i < kKeyCount ? kNames[static_cast<std::size_t>(i)] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Starts at 1 so the text "None" gives no key. The match is case-sensitive: "a" finds nothing,
  // "A" does.
  for (int i = 1; i < kKeyCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace eng
