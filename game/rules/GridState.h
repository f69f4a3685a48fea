// A cell's state. The numbers are what save files store.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mk {

enum class GridState : std::int32_t { Close = 0, Empty = 1, Cell = 2, Unit = 3, Null = 4 };

inline constexpr int kGridStateCount = 5;

// "Close", "Empty", "Cell", "Unit", "Null".
constexpr std::string_view GridStateName(GridState s) {
  constexpr std::string_view names[] = {"Close", "Empty", "Cell", "Unit", "Null"};
  const auto i = static_cast<std::int32_t>(s);
  return i >= 0 && i < kGridStateCount ? names[i] : std::string_view("?");
}
// The state stored as `id`; none for a number that names no state.
constexpr std::optional<GridState> GridStateFromId(std::int32_t id) {
  if (id < 0 || id >= kGridStateCount) return std::nullopt;
  return static_cast<GridState>(id);
}

}  // namespace mk
