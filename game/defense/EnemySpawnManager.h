// A standalone timed spawner: every `spawnTimer` seconds a burst of one to
// all of its paths' worth of enemies, half a second apart, each on its own
// path, until its bursts run out. Its enemies walk like a wave's (they are
// activated), but no wave counts them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/path/PathCreator.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace mk {

class UnitData;

class EnemySpawnManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> spawnPos;
  std::vector<const UnitData*> enemyData;
  std::vector<eng::Ref<eng::PathCreator>> paths;
  float spawnTimer = 5.f;  // seconds between bursts
  int spawnAmount = 50;    // bursts left

  void Start() override { TimerControl(true); }
  // Starts (true) or stops (false) the timer routine.
  void TimerControl(bool stat);
  float CurrentSpawnTimer() const { return _currentSpawnTimer; }

 private:
  eng::Routine TimerIe();
  eng::Routine BurstIe();
  void Spawn(int pathIndex);

  float _currentSpawnTimer = 0.f;
  eng::RoutineHandle _timer;
};

}  // namespace mk
