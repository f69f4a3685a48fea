// The merge mode's start: nothing to show, so it ends as soon as it plays.
#pragma once

#include "game/level/WorkAction.h"

namespace mk {

class LevelStartAction : public WorkAction {
 public:
  void ActionPlay() override { ActionEnd(); }
};

}  // namespace mk
