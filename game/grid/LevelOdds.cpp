/*
 * Copies three percentages from the level settings into a fresh value on each call.
 */
#include "game/grid/LevelOdds.h"

#include "game/level/LevelCreateManager.h"

namespace mk {

rules::BoardOdds LevelOdds() {
  const LevelSettings& s = LevelCreateManager::GetLevelSettings();
  return {s.closeCellPercent, s.closeMergedGridPercent, s.unitSpawnPercent};
}

}  // namespace mk
