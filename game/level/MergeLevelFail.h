// The merge mode's loss: the failure screen (and the board cleared when the mode says so).
#pragma once

#include "game/level/WorkAction.h"

namespace mk {

class MergeLevelFail : public WorkAction {
 public:
  void ActionPlay() override;
};

}  // namespace mk
