// Names one started routine; stays valid (and harmless) after it ends.
#pragma once

#include <cstdint>

namespace eng {

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
