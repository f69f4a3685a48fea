/*
 * Runs the waves of a level: it hands out the towers to place, spawns enemies along the paths and
 * decides when a wave or the level is over. WaveStart launches CreateWavesIe, which counts the
 * expanded wave, then spawns its enemies one by one and gives them paths in turn. Deaths come back
 * through EnemyDeath, whose countdown ends in WaveComplete. The wave number lives in waveData,
 * counts from 0 and moves on in WaveCleared, so the pack and waveData must be set before a wave
 * starts.
 */
#include "game/defense/WaveManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/data/BaseData.h"
#include "game/data/JsonManager.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/defense/BaseDamage.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/EnemyPathFollower.h"
#include "game/defense/EnemyUnit.h"
#include "game/defense/WaveScreens.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelManager.h"
#include "game/supply/PlacementSlotController.h"
#include "game/ui/UIEvents.h"
#include "game/units/UnitManager.h"

namespace mk {

void WaveManager::Awake() {
  UnitManager::WaveSource = [this] { return GetUnit(); };
}

void WaveManager::OnDestroy() {
  // The hook captures this, so it must go with the object. The instance test keeps a manager that
  // is no longer current from clearing a hook set by its successor.
  if (HasInstance() && Instance() == this) UnitManager::WaveSource = nullptr;
}

void WaveManager::OnEnable() {
  _isPause = UIEvents::IsPopupActive;
  _popup = UIEvents::PopupActive.Subscribe([this](bool paused) { _isPause = paused; });
}

void WaveManager::SetPathCollection(PathCollection paths) {
  pathCollection = std::move(paths);
  SortPaths();
}

void WaveManager::SortPaths() {
  _pathOrder.clear();
  _pathOrderId = 0;
  const PathList left = MathFormulas::Randomize(pathCollection.leftPaths);
  const PathList right = MathFormulas::Randomize(pathCollection.rightPaths);
  const PathList leftTwo = MathFormulas::Randomize(pathCollection.leftTwoPaths);
  const PathList rightTwo = MathFormulas::Randomize(pathCollection.rightTwoPaths);
  // Each pass takes one path from each shuffled list, in one of three side orders, so neighbouring
  // spawns come from different lists. Four lists of two paths give eight entries; a list with one
  // path adds nothing in the second pass, and a third path in a list is left out of this order.
  for (std::size_t pass = 0; pass < 2; ++pass) {
    const int r = eng::Random::Range(0, 3);
    const PathList* order[3][4] = {{&left, &right, &leftTwo, &rightTwo},
                                   {&right, &left, &rightTwo, &leftTwo},
                                   {&rightTwo, &left, &right, &leftTwo}};
    for (const PathList* list : order[r])
      if (pass < list->size()) _pathOrder.push_back((*list)[pass]);
  }
}

void WaveManager::SetWavePack(const WavePackSO* pack) {
  levelWavePack = pack;
  SetTotalWaveAmount();
}

void WaveManager::SetTotalWaveAmount() {
  if (waveData) waveData->SetTotalValue(std::to_string(WaveCount()));
}

int WaveManager::GetCurrentWaveId() const {
  return waveData ? MathFormulas::GetIntFromString(waveData->parameters.Value) : 0;
}

int WaveManager::GetWaveLevel() const { return LevelDataManager::Instance()->GetLevelId(); }

// Gives a pointer into the pack, not a copy, so it must not outlive the pack. A wave outside the
// order lists logs an error and gives null, which callers have to check.
const std::vector<const PrefabData*>* WaveManager::CurrentOrderList() const {
  const int wave = GetCurrentWaveId();
  if (!levelWavePack || wave < 0 || wave >= static_cast<int>(levelWavePack->towerOrderList.size())) {
    eng::Log::Error("WaveManager: no towers for wave " + std::to_string(wave) +
                    "; give the wave pack an order list for every wave");
    return nullptr;
  }
  return &levelWavePack->towerOrderList[static_cast<std::size_t>(wave)].units;
}

void WaveManager::SetPlacementCount() {
  const std::vector<const PrefabData*>* units = CurrentOrderList();
  if (!units) return;
  // The order is a copy, so mixing it leaves the shared pack as it is.
  const std::vector<const PrefabData*> order =
      levelWavePack->towerOrderMix ? MathFormulas::Randomize(*units) : *units;
  BaseDamage::Instance()->SetBaseDamage(levelWavePack->baseDamagePerEnemy);
  PlacementSlotController::Instance()->SetPlaceAmount(static_cast<int>(order.size()));
  UnitManager::Instance()->SetOrderList(order);
}

const PrefabData* WaveManager::GetUnit() {
  const std::vector<const PrefabData*>* units = CurrentOrderList();
  if (!units || units->empty()) return nullptr;
  // Candidates are tried in random order, and the first whose loot weight passes the roll wins.
  // When none passes, the first entry of the unshuffled list is the answer, so a list with entries
  // always yields one.
  for (const PrefabData* entry : MathFormulas::Randomize(*units)) {
    const auto* unit = dynamic_cast<const UnitData*>(entry);
    if (unit && MathFormulas::LuckCalc(static_cast<float>(unit->attributes.lootWeight))) return entry;
  }
  return units->front();
}

// Unfolds the amounts: an entry with spawnAmount 3 becomes three entries of 1. The shuffle in
// CreateWavesIe can then mix enemy kinds within a group, and the enemy count is simply the number
// of entries. A wave outside the pack gives an empty list.
std::vector<NewWave> WaveManager::GetWaveList() const {
  std::vector<NewWave> groups;
  const int wave = GetCurrentWaveId();
  if (!levelWavePack || wave < 0 || wave >= levelWavePack->WaveCount()) return groups;
  for (const NewWave& group : levelWavePack->enemyWaves[static_cast<std::size_t>(wave)].newWave) {
    NewWave& expanded = groups.emplace_back();
    expanded.delayTimePerWave = group.delayTimePerWave;
    for (const WaveUnit& entry : group.waveUnits)
      for (int i = 0; i < entry.spawnAmount; ++i)
        expanded.waveUnits.push_back({entry.unit, 1, entry.delayTimePerUnit});
  }
  return groups;
}

void WaveManager::FindTotalEnemyCount(const std::vector<NewWave>& groups) {
  if (waveEnemyData) waveEnemyData->Clean();
  _enemyCounter = 0;
  for (const NewWave& group : groups) _enemyCounter += static_cast<int>(group.waveUnits.size());
  _maxEnemyCount = _enemyCounter;
  if (waveEnemyData) waveEnemyData->SetTotalValue(std::to_string(_maxEnemyCount));
}

void WaveManager::WaveStart() {
  if (waveEnemyKillData) waveEnemyKillData->Clean();
  StartRoutine(CreateWavesIe());
}

eng::Routine WaveManager::CreateWavesIe() {
  const std::vector<NewWave> groups = GetWaveList();
  // The total has to stand before the first spawn, because EnemyDeath counts down from it; enemies
  // still to come are included, so early deaths do not end the wave.
  FindTotalEnemyCount(groups);
  SetTotalWaveAmount();
  LevelEvents::OnWaveStart(GetWaveLevel(), GetCurrentWaveId());
  _spawning = true;
  for (const NewWave& group : groups) {
    // Shuffling stays inside a group, so the groups themselves keep the order of the pack.
    for (const WaveUnit& entry : MathFormulas::Randomize(group.waveUnits)) {
      // A popup holds the same entry back; none is skipped.
      while (_isPause) co_await eng::Wait(entry.delayTimePerUnit);
      if (Unit* unit = GetWaveUnit(entry)) SetPathToUnit(unit);
      co_await eng::Wait(entry.delayTimePerUnit);
    }
    co_await eng::Wait(group.delayTimePerWave);
  }
  _spawning = false;
  // A wave without enemies has nothing to count down: it is over once its pauses are.
  if (_maxEnemyCount == 0) WaveComplete();
}

Unit* WaveManager::GetWaveUnit(const WaveUnit& entry) {
  if (!entry.unit) return nullptr;
  eng::GameObject* go =
      PrefabCreatorScript::CreateInsideParent(entry.unit->unitPrefab, enemySpawnParent.Get(), entry.unit);
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  if (!unit) {
    eng::Log::Error("WaveManager: enemy '" + entry.unit->Name() +
                    "' has no unit on its template; give it an enemy template");
    if (go) eng::Destroy(go);
    // Counted as gone, so the wave can still end.
    --_enemyCounter;
    return nullptr;
  }
  unit->SetUnitSO(entry.unit);
  // The flat disc's y becomes the local z, which scatters enemies on the ground around the spawn
  // parent instead of stacking them on one point.
  const eng::Vec2 disc = eng::Random::InsideUnitCircle() * kSpawnRadius;
  go->GetTransform().SetLocalPosition({disc.x, 0.f, disc.y});
  go->GetTransform().LookAt(eng::Vec3{0.f});
  Spawned& s = _spawned.emplace_back();
  s.unit = unit;
  s.death = unit->IDeathEvent.Subscribe([this](Unit* gone) {
    EnemyDeath(gone);
    EnemyKilled(gone);
  });
  return unit;
}

void WaveManager::SetPathToUnit(Unit* unit) {
  auto* enemy = dynamic_cast<EnemyUnit*>(unit);
  if (!_pathOrder.empty()) {
    if (auto* follower = unit->GetComponent<EnemyPathFollower>())
      follower->SetPath(_pathOrder[static_cast<std::size_t>(_pathOrderId)].Get());
    // Paths are dealt in turn: with eight, index 7 is followed by 0. The index carries over from
    // wave to wave, since only SortPaths sets it back.
    _pathOrderId = (_pathOrderId + 1) % static_cast<int>(_pathOrder.size());
  } else {
    eng::Log::Error("WaveManager: no enemy paths; give the level its paths");
  }
  // Activated after the path is set, so the enemy does not start without one; listeners hear of it
  // last.
  if (enemy) enemy->Active();
  EnemySpawned.Raise(unit);
}

void WaveManager::EnemyDeath(Unit* unit) {
  // Records whose unit no longer exists are swept out along with this one.
  std::erase_if(_spawned, [unit](const Spawned& s) { return !s.unit || s.unit == unit; });
  --_enemyCounter;
  // Reports the enemies gone so far: with 10 in the wave and 7 left, the value is 3.
  if (waveEnemyData) waveEnemyData->CleanAndUpdate(std::to_string(_maxEnemyCount - _enemyCounter));
  if (_enemyCounter <= 0) WaveComplete();
}

void WaveManager::EnemyKilled(Unit* unit) {
  auto* damageable = unit ? unit->GetComponent<DamageableUnit>() : nullptr;
  // A death event alone is not a kill. An enemy that leaves without its damageable unit being dead
  // lowers the countdown but not the kill count.
  if (damageable && damageable->IsDeath() && waveEnemyKillData) waveEnemyKillData->SetUpdate("1");
}

// Counts spawned units that still exist, unlike _enemyCounter, which also includes enemies waiting
// to spawn.
int WaveManager::AliveEnemies() const {
  int alive = 0;
  for (const Spawned& s : _spawned) alive += s.unit ? 1 : 0;
  return alive;
}

// Wave ids start at 0, so with three waves id 2 is the last.
bool WaveManager::LevelCompleteCheck() const { return GetCurrentWaveId() >= WaveCount() - 1; }

void WaveManager::WaveComplete() {
  if (LevelCompleteCheck()) {
    LevelComplete();
    return;
  }
  // The event carries the id of the wave just finished, as the number has not moved on yet.
  LevelEvents::OnWaveComplete(GetWaveLevel(), GetCurrentWaveId());
  // The clear screen runs at normal speed, whatever time scale the wave was played at.
  eng::Time::SetTimeScale(1.f);
  WaveClearedUI::Instance()->Show();
  eng::Log::Info("Wave Completed!");
}

void WaveManager::LevelComplete() {
  eng::Time::SetTimeScale(1.f);
  eng::Log::Info("Level Completed!");
  // Cleaned before the save, so the finished level's wave number is not what gets stored.
  if (waveData) waveData->Clean();
  JsonManager::Instance()->SaveData();
  LevelManager::Instance()->LevelComplete();
}

void WaveManager::WaveCleared() {
  // The step comes before the save, so a reload resumes at the next wave and not at the one
  // already cleared.
  if (waveData) waveData->SetUpdate("1");
  JsonManager::Instance()->SaveData();
}

}  // namespace mk
