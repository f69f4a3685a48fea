#include "game/level/MergeLevelFail.h"

#include "game/level/LevelDataManager.h"
#include "game/level/LevelTimerHook.h"

namespace mk {

void MergeLevelFail::ActionPlay() {
  LevelTimerHook::StopTimer();
  LevelDataManager::Instance()->LevelFail();
  ActionEnd();
}

}  // namespace mk
