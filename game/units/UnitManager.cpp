/*
 * Tracks the units on the board and chooses unit kinds. GetUnit sends each source to its picker;
 * the board pickers work from the distinct kinds GetRandomBoardUnitList gathers at call time, and
 * turn to the level's unit pack when it finds none. The unit list, the previous pick and the order
 * counter last from call to call, so equal calls can give different kinds.
 */
#include "game/units/UnitManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/MathFormulas.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/UnitData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCreateManager.h"
#include "game/units/Unit.h"

namespace mk {

namespace {

// An empty list gives null before an index is drawn, so callers may pass one unchecked.
const PrefabData* PickRandom(const std::vector<const PrefabData*>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

const PrefabData* UnitManager::GetUnit(GetTypeForUnit type) {
  switch (type) {
    case GetTypeForUnit::InBoard:
      return GetRandomBoardUnit();
    case GetTypeForUnit::InPack:
      return GetRandomUnitInPack();
    case GetTypeForUnit::InBoardWithLootCalc:
      return GetRandomBoardUnitWithLootCalc();
    case GetTypeForUnit::InWave:
      // Calling an empty std::function throws, so the source is tested first.
      if (WaveSource) return WaveSource();
      eng::Log::Warning("GetUnit: no wave manager in this scene; picking from the level's unit pack");
      return GetRandomUnit();
    case GetTypeForUnit::InOrder:
      return GetOrderUnit();
    // Has no picker of its own and takes the level's unit pack.
    case GetTypeForUnit::InHide:
      break;
  }
  return GetRandomUnit();
}

const PrefabData* UnitManager::GetRandomBoardUnit() {
  const std::vector<const PrefabData*> list = GetRandomBoardUnitList();
  return list.empty() ? GetRandomUnit() : PickRandom(list);
}

const PrefabData* UnitManager::GetInBoardUnitSo(const std::vector<Unit*>& inPlacementUnits) {
  const std::vector<const PrefabData*> board = GetRandomBoardUnitList();
  if (board.empty()) return GetRandomUnit();
  // Offered kinds leave this copy first, then the previous pick if it is drawn. With A and B on
  // the board, A offered and B picked last, the pool is B alone; B is refused and the level's pack
  // decides.
  std::vector<const PrefabData*> pool = board;
  for (const Unit* offered : inPlacementUnits)
    if (offered) std::erase(pool, static_cast<const PrefabData*>(offered->GetUnitSo()));
  // Every board kind is already on offer, so a repeat is accepted.
  if (pool.empty()) return GetRandomBoardUnit();
  while (!pool.empty()) {
    const auto at = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())));
    const PrefabData* entry = pool[at];
    if (entry && entry != _selectedUnit) {
      _selectedUnit = entry;
      return entry;
    }
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return GetRandomUnit();
}

void UnitManager::SetOrderList(const std::vector<const PrefabData*>& orderUnits) { _orderUnits = orderUnits; }

void UnitManager::SetUnitInCreateList(Unit* unit) {
  if (!unit) return;
  if (std::find(_units.begin(), _units.end(), unit) == _units.end()) _units.emplace_back(unit);
}

void UnitManager::RemoveUnitInCreateList(Unit* unit) {
  // Also sweeps out entries whose unit no longer exists, whichever unit was asked for.
  std::erase_if(_units, [unit](const eng::Ref<Unit>& u) { return u == unit || !u; });
}

std::vector<const PrefabData*> UnitManager::GetRandomBoardUnitList() const {
  const int rowCount = GridCheckBottomRow::RowCountInScene();
  std::vector<const PrefabData*> result;
  for (const eng::Ref<Unit>& ref : _units) {
    const Unit* unit = ref.Get();
    // Units off the board (no cell) are not on offer either.
    if (!unit || !unit->GetGridCell()) continue;
    // With 8 rows, z 18 still counts and z 19 does not.
    if (unit->GetGridCell()->GetGridPosition().z > rowCount + 10) continue;
    const PrefabData* kind = unit->GetUnitSo();
    if (!kind || unit->evolutionUnit) continue;
    // A kind with five units is listed once, so it is no likelier to be drawn than a kind with
    // one.
    if (std::find(result.begin(), result.end(), kind) != result.end()) continue;
    result.push_back(kind);
  }
  return result;
}

// The order list and its counter stay as they are.
void UnitManager::Clear() {
  _units.clear();
  _selectedUnit = nullptr;
}

const PrefabData* UnitManager::GetRandomUnit() {
  const std::vector<const PrefabData*> pack = LevelCreateManager::GetUnitPack();
  if (pack.empty())
    eng::Log::Error("No unit kind to pick: the level's unit pack is empty; give the level units");
  return PickRandom(pack);
}

const PrefabData* UnitManager::GetRandomUnitInPack() {
  const GridSettings* grid = LevelCreateManager::GetGridSettings();
  if (!grid || !grid->unitPack || grid->unitPack->pDataList.empty()) {
    eng::Log::Error("No unit kind to pick: the level grid has no unit pack; give its grid one");
    return nullptr;
  }
  return PickRandom(grid->unitPack->pDataList);
}

const PrefabData* UnitManager::GetOrderUnit() {
  if (_orderUnits.empty()) {
    eng::Log::Error("No unit kind to pick: the order list is empty; set it before ordering units");
    return nullptr;
  }
  // Wraps before reading, which also covers a shorter list set midway: with the counter at 4 and 2
  // kinds, it restarts at 0.
  if (_orderCounter >= static_cast<int>(_orderUnits.size())) _orderCounter = 0;
  return _orderUnits[static_cast<std::size_t>(_orderCounter++)];
}

const PrefabData* UnitManager::GetRandomBoardUnitWithLootCalc() {
  // The first kind in shuffled order to pass its luck roll wins; entries that are not UnitData are
  // passed over. When none passes, the pick below ignores the weights.
  for (const PrefabData* entry : MathFormulas::Randomize(GetRandomBoardUnitList())) {
    const auto* unitData = dynamic_cast<const UnitData*>(entry);
    if (unitData && MathFormulas::LuckCalc(static_cast<float>(unitData->attributes.lootWeight))) return entry;
  }
  return GetRandomBoardUnit();
}

}  // namespace mk
