#include "game/level/LevelManager.h"

#include <string>

#include "engine/core/Log.h"

namespace mk {
namespace {

// Plays `action` with no end callback; a mode that names no such action only gets a warning.
void PlayRegistered(WorkAction* action, const char* role) {
  if (!action) {
    eng::Log::Warning(std::string("LevelManager: no ") + role +
                      " action registered; the level mode must name one");
    return;
  }
  action->SetActionData({});
}

}  // namespace

void LevelManager::LevelStart() {
  // A mode without a start action simply starts nothing.
  if (WorkAction* start = levelStartAction.Get()) start->SetActionData({});
}

void LevelManager::LevelComplete() {
  // One ending per scene: a second win would pay the rewards again.
  if (_isLevelFail || _isLevelComplete) return;
  _isLevelComplete = true;
  PlayRegistered(levelCompleteAction.Get(), "complete");
}

void LevelManager::LevelFail() {
  if (_isLevelComplete || _isLevelFail) return;
  _isLevelFail = true;
  PlayRegistered(levelFailAction.Get(), "fail");
}

}  // namespace mk
