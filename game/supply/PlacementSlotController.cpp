/*
 * Switches the registered slots on and off together and counts the offers they lose. A slot's
 * PlacementSlotRefreshed event leads to Counted, which lowers the displayed number and raises the
 * count, and CountCheck then closes the slots and starts the wave once the limit is reached.
 * SetPlaceAmount sets that limit and zeroes the count, but it does not reopen closed slots;
 * StartAllOpenPlacements does.
 */
#include "game/supply/PlacementSlotController.h"

#include <string>

#include "game/data/BaseData.h"
#include "game/defense/WaveScreens.h"
#include "game/supply/PlacementCreator.h"

namespace mk {

bool PlacementSlotController::AddPlacementSlot(PlacementCreator* newPlacementCreator) {
  Registered& r = _placementCreators.emplace_back();
  r.slot = newPlacementCreator;
  r.refreshed =
      newPlacementCreator->PlacementSlotRefreshed.Subscribe([this](PlacementCreator* s) { Counted(s); });
  return _isActive;
}

void PlacementSlotController::RemovedPlacementSlot(PlacementCreator* placementCreator) {
  // Entries whose slot has already gone are swept out in the same pass.
  std::erase_if(_placementCreators,
                [placementCreator](const Registered& r) { return !r.slot || r.slot == placementCreator; });
}

std::vector<PlacementCreator*> PlacementSlotController::Slots() const {
  std::vector<PlacementCreator*> out;
  for (const Registered& r : _placementCreators)
    if (r.slot) out.push_back(r.slot.Get());
  return out;
}

void PlacementSlotController::SetPlaceAmount(int amount) {
  if (moveCountData) {
    moveCountData->CleanAndUpdate(std::to_string(amount));
    moveCountData->SetTotalValue(std::to_string(amount));
  }
  _maxPlaceAmount = amount;
  _currentPlaceAmount = 0;
}

void PlacementSlotController::StartAllOpenPlacements() {
  _isActive = true;
  for (PlacementCreator* slot : Slots()) slot->StartWorking();
}

void PlacementSlotController::CloseAllPlacements() {
  // Cleared before the walk, so a slot that registers meanwhile is told not to work.
  _isActive = false;
  // Closing destroys waiting offers, which are counted and may close again: walk a copy.
  for (PlacementCreator* slot : Slots()) slot->StopWorking();
}

void PlacementSlotController::ResetPlaceAmount() {
  _currentPlaceAmount = _maxPlaceAmount;
  if (moveCountData) moveCountData->CleanAndUpdate("0");
  CountCheck();
}

void PlacementSlotController::Counted(PlacementCreator* slot) {
  if (moveCountData) moveCountData->SetUpdate("-1");
  ++_currentPlaceAmount;
  CountCheck();
  PlacementRefreshedEvent.Raise(slot);
}

void PlacementSlotController::CountCheck() {
  // With a limit of 3, counts 1 and 2 return here and the third goes on. A limit of 0 always
  // returns, even from ResetPlaceAmount.
  if (_maxPlaceAmount == 0 || _currentPlaceAmount < _maxPlaceAmount) return;
  CloseAllPlacements();
  WaveStartUI::Instance()->StartWave();
}

}  // namespace mk
