// Plays the level mode's start, complete and fail actions; completion and
// failure exclude each other (the first wins).
#pragma once

#include "engine/core/SingleInstance.h"
#include "game/level/WorkAction.h"

namespace mk {

class LevelManager : public eng::SingleInstance<LevelManager> {
 public:
  // Each set by the action itself when it is created.
  eng::Ref<WorkAction> levelStartAction, levelFailAction, levelCompleteAction, outOfMoveControl;

  void LevelStart();
  void LevelComplete();
  void LevelFail();
  bool IsLevelComplete() const { return _isLevelComplete; }
  bool IsLevelFail() const { return _isLevelFail; }

 private:
  bool _isLevelComplete = false;
  bool _isLevelFail = false;
};

}  // namespace mk
