/*
 * Stores a work action in the LevelManager slot that matches its role, so that code holding only
 * the manager can reach it without knowing its concrete class.
 */
#include "game/level/LevelActionRole.h"

#include "game/level/LevelManager.h"

namespace mk {

void RegisterLevelAction(WorkAction& action, LevelActionRole role) {
  LevelManager* manager = LevelManager::Instance();
  switch (role) {
    case LevelActionRole::Start:
      manager->levelStartAction = &action;
      break;
    case LevelActionRole::Complete:
      manager->levelCompleteAction = &action;
      break;
    case LevelActionRole::Fail:
      manager->levelFailAction = &action;
      break;
    case LevelActionRole::OutOfMove:
      manager->outOfMoveControl = &action;
      break;
  }
}

}  // namespace mk
