/*
 * Announces the current level id through LevelEvents if a LevelDataManager exists, and ends at
 * once either way.
 */
#include "game/level/LevelStartAction.h"

#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"

namespace mk {

void LevelStartAction::ActionPlay() {
  if (LevelDataManager::HasInstance()) LevelEvents::OnLevelStart(LevelDataManager::Instance()->GetLevelId());
  ActionEnd();
}

}  // namespace mk
