// Opens and closes every tower-defence slot together and counts the wave's
// placements; the allowed number placed closes the slots and starts the wave.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"

namespace mk {

class BaseData;
class PlacementCreator;

class PlacementSlotController : public eng::SingleInstance<PlacementSlotController> {
 public:
  // After each counted loss of an offer.
  static inline eng::Event<PlacementCreator*> PlacementRefreshedEvent;

  BaseData* moveCountData = nullptr;  // the moves-left value the player sees

  // Registers the slot; answers whether slots may work now.
  bool AddPlacementSlot(PlacementCreator* newPlacementCreator);
  void RemovedPlacementSlot(PlacementCreator* placementCreator);
  // Placements allowed this wave (0: no limit); the count starts again.
  void SetPlaceAmount(int amount);
  void StartAllOpenPlacements();
  void CloseAllPlacements();
  // Forfeits the placements left, which starts the wave.
  void ResetPlaceAmount();

  int MaxPlaceAmount() const { return _maxPlaceAmount; }
  int CurrentPlaceAmount() const { return _currentPlaceAmount; }
  bool IsActive() const { return _isActive; }
  std::vector<PlacementCreator*> Slots() const;

 private:
  struct Registered {
    eng::Ref<PlacementCreator> slot;
    eng::Subscription refreshed;
  };
  void Counted(PlacementCreator* slot);
  void CountCheck();

  std::vector<Registered> _placementCreators;
  bool _isActive = true;
  int _maxPlaceAmount = 0;
  int _currentPlaceAmount = 0;
};

}  // namespace mk
