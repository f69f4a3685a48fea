// One tower-defence slot: offers one unit at a time, and registers with the
// PlacementSlotController, which opens, closes and counts all slots together.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/units/Unit.h"
#include "game/units/UnitManager.h"

namespace mk {

class Unit;

class PlacementCreator : public eng::Component {
 public:
  static constexpr float SlotMoveSpeed = 0.2f;  // seconds from spawnPos to stayPos

  bool IsActive = false;
  eng::Ref<eng::GameObject> workingState;  // shown while the slot works
  eng::Ref<eng::GameObject> disableState;  // shown while it is closed
  eng::Event<> PlacementUnitRemoved;
  eng::Event<PlacementCreator*> PlacementSlotRefreshed;
  UnitManager::GetTypeForUnit getTypeForUnitForUnit = UnitManager::GetTypeForUnit::InOrder;
  eng::Ref<eng::GameObject> spawnPos;
  eng::Ref<eng::GameObject> stayPos;  // the offer's parent

  // Registers; works 0.1 s later when the controller lets it.
  void Start() override;
  void OnDestroy() override;

  virtual void StartWorking();
  virtual void StopWorking();
  // Clears the slot, then fills it.
  void Refill();
  Unit* InSlotUnit() const { return _inSlotUnit.Get(); }

 protected:
  virtual void Fill() {}
  virtual void Create() {}
  // An offer of the configured kind flies from spawnPos to stayPos and is pickable on arrival.
  void CreateOffer();

 private:
  void DestroyGridObjects();
  void RemoveUnit(Unit* unit);
  void BackToPlacementSlot(Unit* unit);

  eng::Ref<Unit> _inSlotUnit;
  eng::Subscription _moveStart, _back;
};

// The timer slot: after an offer is taken, the next one comes reloadTimer seconds later; a bar drains
// meanwhile.
class PlacementTimerSlot : public PlacementCreator {
 public:
  struct BarElements {
    eng::Ref<eng::Image> bar;
    eng::Ref<eng::GameObject> barParent;
  };
  BarElements barElements;
  float reloadTimer = 2.5f;

  void Awake() override;
  void Start() override;
  // The running countdown offers at its next step.
  void PassTime() { _currentReloadTime = 0.f; }
  void SetTime(float time) { reloadTimer = time; }
  float CurrentReloadTime() const { return _currentReloadTime; }

 protected:
  void Fill() override;
  void Create() override;

 private:
  eng::Routine TimerIe();
  void SetFillAmount();

  float _currentReloadTime = 0.f;
};

}  // namespace mk
