/*
 * Runs a slot that offers one unit at a time. Start registers with the controller, StartWorking
 * opens the slot and calls Create, and CreateOffer flies a new unit to its resting place. When
 * that unit starts to move, RemoveUnit lets go of it and calls Fill, which in the timer slot
 * starts a countdown ending in the next Create. IsActive decides whether a countdown goes on and
 * whether the timer slot may offer.
 */
#include "game/supply/PlacementCreator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/supply/PlacementSlotController.h"
#include "game/ui/FeedbackController.h"
#include "game/units/GridBaseUnit.h"
#include "game/units/UnitCreator.h"

namespace mk {
namespace {

void AllowPickUp(Unit* unit) {
  if (auto* grid = dynamic_cast<GridBaseUnit*>(unit); grid && grid->unitMovement)
    grid->unitMovement->CanMoveControl(true);
}

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void PlacementCreator::Start() {
  // If the controller refuses, the slot stays idle until something else calls StartWorking.
  if (PlacementSlotController::Instance()->AddPlacementSlot(this)) Invoke([this] { StartWorking(); }, 0.1f);
}

void PlacementCreator::OnDestroy() {
  // The controller may already be gone when a scene is torn down, so it is asked for only if it
  // exists.
  if (PlacementSlotController::HasInstance()) PlacementSlotController::Instance()->RemovedPlacementSlot(this);
}

void PlacementCreator::StartWorking() {
  // A second call while open does nothing, so the current offer is not thrown away. The flag is
  // set before Create because the timer slot's Create refuses to work while it is false.
  if (IsActive) return;
  IsActive = true;
  Show(disableState, false);
  Show(workingState, true);
  DestroyGridObjects();
  Create();
}

void PlacementCreator::StopWorking() {
  // Cleared before the offer is removed: the removal leads through RemoveUnit to Fill, and the
  // countdown started there must find the slot closed so that no new offer appears.
  IsActive = false;
  Show(disableState, true);
  Show(workingState, false);
  DestroyGridObjects();
}

void PlacementCreator::Refill() {
  DestroyGridObjects();
  Fill();
}

void PlacementCreator::DestroyGridObjects() {
  if (Unit* unit = _inSlotUnit.Get()) {
    // The fake merge raises the move start at once, which counts the offer as placed.
    unit->StartRoutine(unit->FakeMerge());
    _inSlotUnit = nullptr;
    // The offer is itself a child of stayPos; returning here leaves it to its own routine instead
    // of destroying it below.
    return;
  }
  if (!stayPos) return;
  for (eng::Transform* child : stayPos->GetTransform().Children()) eng::Destroy(&child->GetGameObject());
}

void PlacementCreator::CreateOffer() {
  const PrefabData* kind = UnitManager::Instance()->GetUnit(getTypeForUnitForUnit);
  const eng::Vec3 from = spawnPos ? spawnPos->GetTransform().Position() : GetTransform().Position();
  eng::GameObject* go = UnitCreator::CreateUnit(from, kind);
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  // An object that came without a Unit component is destroyed again, and the slot stays empty.
  if (!unit) {
    if (go) eng::Destroy(go);
    return;
  }
  eng::Transform& t = go->GetTransform();
  if (stayPos) t.SetParent(&stayPos->GetTransform());
  _moveStart = unit->MoveStartEvent.Subscribe([this](Unit* u) { RemoveUnit(u); });
  _back = unit->BackToPrevPositionEvent.Subscribe([this](Unit* u) { BackToPlacementSlot(u); });
  _inSlotUnit = unit;
  unit->SetLastDropPosition(eng::Vec3{0.f});
  const eng::Vec3 to = stayPos ? stayPos->GetTransform().Position() : from;
  // The unit may be destroyed during its 0.2 second flight, so the callback holds a reference it
  // can test instead of a bare pointer.
  const eng::Ref<Unit> arrived(unit);
  eng::Tween::Move(t, to, SlotMoveSpeed).SetEase(eng::Ease::OutSine).OnComplete([arrived] {
    if (!arrived) return;
    AllowPickUp(arrived.Get());
    FeedbackController::Instance()->Play(FeedbackNames::MoveToBoards);
  });
}

void PlacementCreator::RemoveUnit(Unit* unit) {
  (void)unit;
  // The slot stops listening once the unit leaves, so later moves of the same unit on the board do
  // not count as another removal.
  _moveStart.Reset();
  _back.Reset();
  // Emptied before the events are raised, so a listener that asks InSlotUnit sees no offer. Fill
  // comes last, after the listeners have been told.
  _inSlotUnit = nullptr;
  PlacementUnitRemoved.Raise();
  PlacementSlotRefreshed.Raise(this);
  Fill();
}

void PlacementCreator::BackToPlacementSlot(Unit* unit) { AllowPickUp(unit); }

void PlacementTimerSlot::Awake() { Show(barElements.barParent, false); }

void PlacementTimerSlot::Start() {
  PlacementCreator::Start();
  // Starts with a full countdown for the first offer that gets taken; the very first offer comes
  // from StartWorking without any wait.
  _currentReloadTime = reloadTimer;
  SetFillAmount();
}

void PlacementTimerSlot::Create() {
  if (!IsActive) return;
  Show(barElements.barParent, false);
  CreateOffer();
}

void PlacementTimerSlot::Fill() { StartRoutine(TimerIe()); }

eng::Routine PlacementTimerSlot::TimerIe() {
  Show(barElements.barParent, true);
  while (true) {
    // Tested at the top of each step, so a time set to zero by PassTime leads to an offer at the
    // next one. With 2.5 seconds and a fixed step of 0.02 the wait is about 125 steps.
    if (_currentReloadTime <= 0.f) {
      // Reset before Create, so the next countdown starts from the full time, including any new
      // value given through SetTime.
      _currentReloadTime = reloadTimer;
      Create();
      co_return;
    }
    // Closed: the countdown keeps what is left for the next time the slot loses an offer.
    if (!IsActive) co_return;
    // Subtracts the fixed step because the routine resumes once per physics step.
    _currentReloadTime -= eng::Time::FixedDeltaTime();
    SetFillAmount();
    co_await eng::NextPhysicsStep();
  }
}

void PlacementTimerSlot::SetFillAmount() {
  // With 1 second left of 2.5 the bar stands at 0.4. The clamp covers a timer shortened midway, as
  // 2 seconds left of a new 1 would give 2, and a timer of zero shows an empty bar instead of
  // dividing by zero.
  if (eng::Image* bar = barElements.bar.Get())
    bar->SetFillAmount(reloadTimer > 0.f ? std::clamp(_currentReloadTime / reloadTimer, 0.f, 1.f) : 0.f);
}

}  // namespace mk
