// Runs a tower-defence level's waves: prepares each wave's placements, spawns
// its enemies group by group along a fixed rotation of paths, counts them down
// as they die or reach the base, and completes the wave and, after the last
// one, the level. The wave id is a saved data value.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/path/PathCreator.h"
#include "engine/routine/Routine.h"
#include "game/defense/WavePackSO.h"

namespace mk {

class BaseData;
class Unit;

class WaveManager : public eng::SingleInstance<WaveManager> {
 public:
  using PathList = std::vector<eng::Ref<eng::PathCreator>>;
  struct PathCollection {
    PathList leftPaths, leftTwoPaths, rightPaths, rightTwoPaths;
  };
  static constexpr float kSpawnRadius = 6.f;

  // Each enemy once it walks (tests, the bot and tools follow the wave through it).
  eng::Event<Unit*> EnemySpawned;

  const WavePackSO* levelWavePack = nullptr;
  BaseData* waveData = nullptr;           // Value: wave id; TotalValue: waves
  BaseData* waveEnemyData = nullptr;      // Value: enemies gone; TotalValue: enemies of the wave
  BaseData* waveEnemyKillData = nullptr;  // Value: enemies killed
  eng::Ref<eng::GameObject> enemySpawnParent;
  PathCollection pathCollection;

  // Answers the unit manager's wave kind.
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override { _popup.Reset(); }
  // The scene's paths, then their order.
  void SetPathCollection(PathCollection paths);

  void SetWavePack(const WavePackSO* pack);
  // The current wave's placements: base damage, how many, in which order.
  void SetPlacementCount();
  void WaveStart();
  // Next wave id, saved.
  void WaveCleared();
  // A unit of the current wave's list by loot weight; the first one when every draw fails.
  const PrefabData* GetUnit();

  int GetCurrentWaveId() const;
  int WaveCount() const { return levelWavePack ? levelWavePack->WaveCount() : 0; }
  int EnemiesLeft() const { return _enemyCounter; }
  int MaxEnemyCount() const { return _maxEnemyCount; }
  bool IsSpawning() const { return _spawning; }
  const PathList& PathOrder() const { return _pathOrder; }
  // Enemies alive on the board now.
  int AliveEnemies() const;

 private:
  void SortPaths();
  std::vector<NewWave> GetWaveList() const;
  void FindTotalEnemyCount(const std::vector<NewWave>& groups);
  void SetTotalWaveAmount();
  int GetWaveLevel() const;
  eng::Routine CreateWavesIe();
  Unit* GetWaveUnit(const WaveUnit& entry);
  void SetPathToUnit(Unit* unit);
  void EnemyDeath(Unit* unit);
  void EnemyKilled(Unit* unit);
  void WaveComplete();
  bool LevelCompleteCheck() const;
  void LevelComplete();
  const std::vector<const PrefabData*>* CurrentOrderList() const;

  struct Spawned {
    eng::Ref<Unit> unit;
    eng::Subscription death;
  };

  int _maxEnemyCount = 0;
  int _enemyCounter = 0;
  bool _isPause = false;
  bool _spawning = false;
  PathList _pathOrder;
  int _pathOrderId = 0;
  std::vector<Spawned> _spawned;
  eng::Subscription _popup;
};

}  // namespace mk
