// What a goal counts.
#pragma once

#include <cstdint>

namespace mk {

enum class MissionType : std::int32_t { Collect = 0, Sell = 1, Use = 2 };

}  // namespace mk
