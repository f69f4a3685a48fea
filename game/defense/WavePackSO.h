// A tower-defence level's waves: the enemy groups of each wave and the towers
// the player receives before it. Both lists are indexed by the wave id.
#pragma once

#include <string>
#include <vector>

namespace mk {

class PrefabData;
class UnitData;

struct WaveUnit {
  const UnitData* unit = nullptr;  // the enemy's catalogue entry
  int spawnAmount = 0;
  float delayTimePerUnit = 0.f;  // wait after each spawned enemy of this kind
};

// One group of a wave; the groups spawn one after the other.
struct NewWave {
  std::vector<WaveUnit> waveUnits;
  float delayTimePerWave = 0.f;  // pause after the group's last enemy
};

struct EnemyWave {
  std::vector<NewWave> newWave;
};

// The units offered to the player for one wave.
struct UnitOrderList {
  std::vector<const PrefabData*> units;
};

class WavePackSO {
 public:
  explicit WavePackSO(std::string name) : _name(std::move(name)) {}
  WavePackSO(const WavePackSO&) = delete;
  WavePackSO& operator=(const WavePackSO&) = delete;
  const std::string& Name() const { return _name; }

  std::vector<EnemyWave> enemyWaves;
  bool towerOrderMix = true;  // shuffle each wave's placement order
  std::vector<UnitOrderList> towerOrderList;
  float baseDamagePerEnemy = 1.f;

  int WaveCount() const { return static_cast<int>(enemyWaves.size()); }

 private:
  std::string _name;
};

}  // namespace mk
