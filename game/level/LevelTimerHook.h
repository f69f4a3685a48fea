// Where the level's actions ask the level timer to stop (a won level, or one
// out of moves); the timer subscribes when it exists.
#pragma once

#include "engine/core/Event.h"

namespace mk {

struct LevelTimerHook {
  static inline eng::Event<> StopTimerRequested;

  static void StopTimer() { StopTimerRequested.Raise(); }
};

}  // namespace mk
