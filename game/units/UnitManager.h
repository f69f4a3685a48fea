// The units standing on the board, and the picker that chooses which unit
// kind a slot, pack or filler receives.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/SingleInstance.h"

namespace mk {

class PrefabData;
class Unit;

class UnitManager : public eng::SingleInstance<UnitManager> {
 public:
  // Where a kind is picked from.
  enum class GetTypeForUnit {
    InBoard = 0,
    InPack = 1,
    InHide = 2,
    InBoardWithLootCalc = 3,
    InWave = 4,
    InOrder = 5
  };

  // A kind from the given source; null (logged) when the source has none.
  const PrefabData* GetUnit(GetTypeForUnit type);
  // A random kind standing on the board, else one of the level's unit pack.
  const PrefabData* GetRandomBoardUnit();
  // A board kind not offered in `inPlacementUnits` and not the previous pick, when there is one.
  const PrefabData* GetInBoardUnitSo(const std::vector<Unit*>& inPlacementUnits);
  // The kinds the order source hands out in turn (the counter keeps going).
  void SetOrderList(const std::vector<const PrefabData*>& orderUnits);
  // Adds the unit to the board list once.
  void SetUnitInCreateList(Unit* unit);
  void RemoveUnitInCreateList(Unit* unit);
  // Each board kind once, in first-seen order: no evolved units, nothing above row count + 10.
  std::vector<const PrefabData*> GetRandomBoardUnitList() const;
  // Forgets the board list and the previous pick.
  void Clear();
  // Where the kind InWave comes from (the wave manager, in tower-defence levels); empty: none.
  static inline std::function<const PrefabData*()> WaveSource;

  const std::vector<eng::Ref<Unit>>& Units() const { return _units; }

 private:
  // A random kind of the level's unit pack.
  static const PrefabData* GetRandomUnit();
  // A random kind of the level grid's unit pack asset.
  static const PrefabData* GetRandomUnitInPack();
  const PrefabData* GetOrderUnit();
  const PrefabData* GetRandomBoardUnitWithLootCalc();

  std::vector<eng::Ref<Unit>> _units;
  const PrefabData* _selectedUnit = nullptr;
  std::vector<const PrefabData*> _orderUnits;
  int _orderCounter = 0;
};

}  // namespace mk
