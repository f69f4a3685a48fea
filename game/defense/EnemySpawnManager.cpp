/*
 * Runs one routine that counts down between bursts and starts a separate routine for each burst,
 * which spawns its enemies one by one. Both share only the public lists and counters, so a burst
 * reads the paths and entries as they are when it runs.
 */
#include "game/defense/EnemySpawnManager.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/defense/EnemyPathFollower.h"
#include "game/defense/EnemyUnit.h"

namespace mk {

void EnemySpawnManager::TimerControl(bool stat) {
  StopRoutine(_timer);
  if (stat) _timer = StartRoutine(TimerIe());
}

eng::Routine EnemySpawnManager::TimerIe() {
  while (spawnAmount > 0) {
    // The timer begins at zero, so the first burst comes at once and the wait follows it.
    if (_currentSpawnTimer > 0.f) {
      _currentSpawnTimer -= eng::Time::FixedDeltaTime();
      co_await eng::NextPhysicsStep();  // one step of the timer per physics step
      continue;
    }
    --spawnAmount;
    _currentSpawnTimer = spawnTimer;
    // Not awaited, so the countdown runs on during the burst; stopping the timer does not stop a
    // burst already under way.
    StartRoutine(BurstIe());
  }
}

eng::Routine EnemySpawnManager::BurstIe() {
  if (paths.empty() || enemyData.empty()) co_return;
  // The upper bound is exclusive: three paths give Range(1, 4), so 1 to 3 enemies on paths 0 up to
  // 2.
  const int n = eng::Random::Range(1, static_cast<int>(paths.size()) + 1);
  for (int i = 0; i < n; ++i) {
    Spawn(i);
    co_await eng::Wait(0.5f);
  }
}

void EnemySpawnManager::Spawn(int pathIndex) {
  const UnitData* entry =
      enemyData[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(enemyData.size())))];
  if (!entry) return;
  const eng::Vec3 at = spawnPos ? spawnPos->GetTransform().Position() : GetTransform().Position();
  eng::GameObject* go = PrefabCreatorScript::CreateInPosition(entry->unitPrefab, at, entry);
  auto* enemy = go ? go->GetComponent<EnemyUnit>() : nullptr;
  if (!enemy) return;
  enemy->SetUnitSO(entry);
  if (auto* follower = go->GetComponent<EnemyPathFollower>())
    follower->SetPath(paths[static_cast<std::size_t>(pathIndex)].Get());
  // A spawned enemy that stood still would never reach anything: it walks like a wave's.
  enemy->Active();
}

}  // namespace mk
