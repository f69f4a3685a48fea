/*
 * Stops the level timer if there is one, reports the loss and ends at once.
 */
#include "game/level/MergeLevelFail.h"

#include "game/economy/LevelTimer.h"
#include "game/level/LevelDataManager.h"

namespace mk {

void MergeLevelFail::ActionPlay() {
  if (LevelTimer::HasInstance()) LevelTimer::Instance()->StopTimer();
  LevelDataManager::Instance()->LevelFail();
  ActionEnd();
}

}  // namespace mk
