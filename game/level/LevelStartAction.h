// The merge mode's start: tells the level's start to its listeners (the
// analytics reporter), then ends, having nothing to show.
#pragma once

#include "game/level/WorkAction.h"

namespace mk {

class LevelStartAction : public WorkAction {
 public:
  void ActionPlay() override;
};

}  // namespace mk
