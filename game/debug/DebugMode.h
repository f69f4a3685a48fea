// For level designers: makes a chosen level the next one the game plays,
// fresh from its design, and rebuilds the game scene on it. Reached from the
// debug panel's level buttons.
#pragma once

#include "engine/core/SingleInstance.h"

namespace mk {

class LevelCollectorSO;
class LevelDataSO;
class LevelSO;

class DebugMode : public eng::SingleInstance<DebugMode> {
 public:
  LevelCollectorSO* levelList = nullptr;  // owned by the content
  LevelDataSO* levelDataSO = nullptr;
  LevelSO* level = nullptr;  // the level to work on

  // Data update, then build: the scene is built again on `level`.
  void DebugUpdate();
  // Forgets `level`'s board and the progress, and makes `level` the next to play
  // (its position in the list; its shown number follows).
  void UpdateData();
  // The last position of `level` in the list; 0 when it is not there.
  int LevelIndex() const;
  LevelSO* LastLevel() const { return _level; }

 private:
  LevelSO* _level = nullptr;
};

}  // namespace mk
