// The merge level's row of placement slots below the board: it lays the
// slots out, flies new offers in from beyond the right screen edge, lets
// them be dragged onto the board and fills the row again once every slot
// has been emptied. A slot whose setting lists two or more cells offers a
// pack of units dragged as one piece.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/supply/UnitPackPositions.h"
#include "game/units/UnitManager.h"

namespace mk {

class Unit;
class UnitSlotTypeSO;

class UnitPlacementSlot : public eng::SingleInstance<UnitPlacementSlot> {
 public:
  static constexpr float SlotMoveSpeed = 0.2f;  // seconds of an offer's fly-in
  // A new set has been created (0.2 s after its last offer appeared).
  static inline eng::Event<> PlacementRefreshed;

  std::vector<eng::Ref<eng::GameObject>> slotList;  // slot markers
  eng::Ref<eng::GameObject> placementSlotParent;    // parent of every offer
  float slotSpace = 2.f;
  int totalSlot = 3;
  ObjectTemplateRef unitPackPrefab;
  const UnitSlotTypeSO* unitSlotTypeSO = nullptr;
  UnitManager::GetTypeForUnit getTypeForUnitForUnit = UnitManager::GetTypeForUnit::InBoard;
  float reloadTimer = 5.f;     // seconds from an empty row to a new set; 0: at once
  bool refillOnStart = false;  // play begins with Refill (the level's bound event)

  // Spawn point from the camera, the countdown, the slot layout.
  void Awake() override;
  void Start() override;

  // Clears the row, then starts a fill.
  void Refill();
  // Clears the row and creates a new set at once.
  void CreatePlacementUnits();
  // The offers still waiting (a pack's first unit).
  const std::vector<eng::Ref<Unit>>& GetInSlotUnits() const { return _inSlotUnits; }
  // Slot positions, local to the slot parent.
  const std::vector<eng::Vec3>& GetSlotPositions() const { return _slotPos; }
  eng::Vec3 GetOutOffScreenPos() const { return _outOffScreenPos; }
  float GetCurrentReloadTimer() const { return _currentReloadTimer; }

 private:
  struct Offer {
    eng::Ref<Unit> unit;             // a pack's first unit
    eng::Ref<eng::GameObject> pack;  // the pack it belongs to, or none
    eng::Subscription moveStart, back, death;
  };

  void CalcSlotPos();
  // Only on an empty row: the countdown, or a set at once with reloadTimer 0.
  void Fill();
  eng::Routine TimerIe();
  eng::Routine CreatePlacementSlotUnitsIe();
  void CreateSlotUnit(eng::Vec3 slotPos, const PrefabData* kind);
  void CreateUnitPack(eng::Vec3 slotPos, const std::vector<UnitPackPositions>& positions);
  // The offer's subscriptions and its place in the row; the fly-in to the slot.
  void Keep(Unit* unit, eng::GameObject* pack, eng::Vec3 slotPos);
  void UnitReachThePosition(Unit* unit, eng::GameObject* pack);
  void RemoveUnit(Unit* unit);
  void BackToPlacementSlot(Unit* unit);
  void DestroyGridObjects();
  eng::Transform* SlotParent();

  eng::Vec3 _outOffScreenPos{0.f};
  std::vector<eng::Vec3> _slotPos;
  std::vector<eng::Ref<Unit>> _inSlotUnits;
  std::vector<Offer> _offers;
  float _currentReloadTimer = 0.f;
  eng::RoutineHandle _timer;
  bool _creating = false;  // one set per fill
};

}  // namespace mk
