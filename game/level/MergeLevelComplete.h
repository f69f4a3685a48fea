// The merge mode's win: the board's units vanish, the cells close, confetti,
// then the completion screen (0.9 s in all).
#pragma once

#include "engine/routine/Routine.h"
#include "game/level/WorkAction.h"

namespace mk {

class MergeLevelComplete : public WorkAction {
 public:
  void ActionPlay() override;

 private:
  // 0.3 s; MergeFeedbacks, every unit vanishes, cells show Close; 0.1 s; confetti; 0.5 s; LevelDone.
  eng::Routine ActionIe();
};

}  // namespace mk
