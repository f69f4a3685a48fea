// One goal: the item (data.prefabData), the progress so far (data.value) and
// the amount to reach (0: every object of that kind on the designed board).
#pragma once

#include <cstdint>

#include "game/data/EventData.h"
#include "game/economy/MissionType.h"

namespace mk {

struct MissionData {
  EventData data;
  MissionType missionType = MissionType::Collect;
  std::int32_t missionAmount = 0;
};

}  // namespace mk
