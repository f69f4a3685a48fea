/*
 * Passes each call straight on to the matching event, so the subscribers have run by the time the
 * call returns.
 */
#include "game/level/LevelEvents.h"

namespace mk {

void LevelEvents::OnLevelStart(int levelId) { LevelStart.Raise(levelId); }
void LevelEvents::OnLevelComplete(int levelId) { LevelComplete.Raise(levelId); }
void LevelEvents::OnLevelFail(int levelId) { LevelFail.Raise(levelId); }
void LevelEvents::OnWaveStart(int levelId, int waveId) { WaveStart.Raise(levelId, waveId); }
void LevelEvents::OnWaveComplete(int levelId, int waveId) { WaveComplete.Raise(levelId, waveId); }

}  // namespace mk
