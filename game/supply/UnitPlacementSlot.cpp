/*
 * Keeps a row of offers going in a loop: a set is created, flown in and taken offer by offer, and
 * the emptied row starts the next fill. Fill leads to CreatePlacementSlotUnitsIe, at once or
 * through TimerIe, and each slot's unit or pack ends up in Keep. Keep ties the offer's events to
 * RemoveUnit, which calls Fill again. _offers and _inSlotUnits describe the same offers and have
 * to change together, while _creating holds back a second set during the making of one.
 */
#include "game/supply/UnitPlacementSlot.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "game/supply/UnitMovePack.h"
#include "game/supply/UnitPack.h"
#include "game/supply/UnitSlotTypeSO.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/FeedbackController.h"
#include "game/units/GridBaseUnit.h"
#include "game/units/UnitCreator.h"

namespace mk {
namespace {

// Units that are not grid units, or have no movement, are left as they are.
void AllowPickUp(Unit* unit) {
  if (auto* grid = dynamic_cast<GridBaseUnit*>(unit); grid && grid->unitMovement)
    grid->unitMovement->CanMoveControl(true);
}

eng::Routine DestroyAfter(eng::Ref<eng::GameObject> object, float seconds) {
  co_await eng::Wait(seconds);
  // The object may have been destroyed by something else during the wait, so the reference is
  // tested again.
  if (object) PrefabCreatorScript::DestroyGameObject(object.Get());
}

}  // namespace

void UnitPlacementSlot::Awake() {
  if (eng::Camera* camera = eng::Camera::Main()) {
    const eng::Vec3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()), 0.f});
    // One slot spacing beyond the right edge, so offers start out of view. Without a main camera
    // the point stays at zero.
    _outOffScreenPos = {corner.x + slotSpace, 0.25f, 0.f};
  }
  // Filled here for the first countdown; later ones find it refilled by TimerIe.
  _currentReloadTimer = reloadTimer;
  CalcSlotPos();
}

void UnitPlacementSlot::Start() {
  if (refillOnStart) Refill();
}

void UnitPlacementSlot::CalcSlotPos() {
  // The layout is worked out once and then kept.
  if (!_slotPos.empty()) return;
  eng::Vec3 first{0.f};
  // The first marker gives the height and depth of the whole row.
  if (!slotList.empty() && slotList[0]) first = slotList[0]->GetTransform().LocalPosition();
  // The row is centred on x = 0, so the number of positions is always odd. With totalSlot 3, n is
  // 1 and a spacing of 2 gives x = -2, 0, 2; totalSlot 4 also gives n = 1 and the same three
  // positions.
  const int n = (std::max(totalSlot, 1) - 1) / 2;
  for (int i = 0; i <= 2 * n; ++i)
    _slotPos.push_back({static_cast<float>(i - n) * slotSpace, first.y, first.z});
  for (std::size_t i = 0; i < slotList.size() && i < _slotPos.size(); ++i)
    if (slotList[i]) slotList[i]->GetTransform().SetLocalPosition(_slotPos[i]);
}

eng::Transform* UnitPlacementSlot::SlotParent() {
  return placementSlotParent ? &placementSlotParent->GetTransform() : &GetTransform();
}

void UnitPlacementSlot::Refill() {
  DestroyGridObjects();
  // Clearing a filled row already reaches Fill through RemoveUnit; this call is needed for a row
  // that was empty before.
  Fill();
}

void UnitPlacementSlot::CreatePlacementUnits() {
  DestroyGridObjects();
  if (_creating) return;  // clearing the last offer already began a set
  // A countdown still running would otherwise add a second set to the row.
  StopRoutine(_timer);
  StartRoutine(CreatePlacementSlotUnitsIe());
}

void UnitPlacementSlot::Fill() {
  if (!_inSlotUnits.empty() || _creating) return;
  // At most one countdown may run, as two would both subtract from the same timer.
  StopRoutine(_timer);
  if (reloadTimer != 0.f)
    _timer = StartRoutine(TimerIe());
  else
    StartRoutine(CreatePlacementSlotUnitsIe());
}

eng::Routine UnitPlacementSlot::TimerIe() {
  // Tenths subtracted from a float never land on 0 exactly.
  while (_currentReloadTimer > 1e-4f) {
    // The remaining time is a member, so a countdown that was stopped goes on from where it stood:
    // 5 s takes about fifty steps, and one stopped at 3 s needs about thirty more.
    _currentReloadTimer -= 0.1f;
    co_await eng::Wait(0.1f);
  }
  _currentReloadTimer = reloadTimer;
  StartRoutine(CreatePlacementSlotUnitsIe());
}

eng::Routine UnitPlacementSlot::CreatePlacementSlotUnitsIe() {
  // Set before the first wait, so a Fill during that pause already sees that a set is on its way.
  _creating = true;
  co_await eng::Wait(0.2f);
  const int count = static_cast<int>(_slotPos.size());
  std::vector<UnitSlotTypeSO::TypeSettings> settings =
      unitSlotTypeSO ? unitSlotTypeSO->GetSpawnPos(count) : std::vector<UnitSlotTypeSO::TypeSettings>();
  // Without a settings object the list is empty; the resize pads it with settings that have no
  // positions, and each of those yields a single unit.
  settings.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (settings[at].unitPackPositions.size() >= 2 && !unitPackPrefab.Empty())
      CreateUnitPack(_slotPos[at], settings[at].unitPackPositions);
    else
      CreateSlotUnit(_slotPos[at], UnitManager::Instance()->GetUnit(getTypeForUnitForUnit));
    co_await eng::Wait(0.2f);
  }
  _creating = false;
  PlacementRefreshed.Raise();
}

void UnitPlacementSlot::CreateSlotUnit(eng::Vec3 slotPos, const PrefabData* kind) {
  eng::GameObject* go = UnitCreator::CreateUnit(eng::Vec3{0.f}, kind);
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  // A failure leaves this slot empty for the set, and the remaining slots are still filled.
  if (!unit) {
    if (go) eng::Destroy(go);
    eng::Log::Error("UnitPlacementSlot: no unit could be made for a slot; check the level's unit kinds");
    return;
  }
  unit->SetLastDropPosition(slotPos);
  Keep(unit, nullptr, slotPos);
}

void UnitPlacementSlot::CreateUnitPack(eng::Vec3 slotPos, const std::vector<UnitPackPositions>& positions) {
  eng::GameObject* go = PrefabCreatorScript::Create(unitPackPrefab);
  auto* pack = go ? go->GetComponent<UnitPack>() : nullptr;
  Unit* first = pack ? pack->CreateUnits(positions, getTypeForUnitForUnit) : nullptr;
  if (!first) {
    if (go) PrefabCreatorScript::DestroyGameObject(go);
    eng::Log::Error("UnitPlacementSlot: no pack could be made for a slot; check the pack template");
    return;
  }
  // The pack glides back to this position when a drop is refused.
  pack->SetBasePos(slotPos);
  Keep(first, go, slotPos);
}

void UnitPlacementSlot::Keep(Unit* unit, eng::GameObject* pack, eng::Vec3 slotPos) {
  eng::Transform& t = pack ? pack->GetTransform() : unit->GetTransform();
  // Slot positions are local to the slot parent, so the parent has to be set before the local
  // position.
  t.SetParent(SlotParent(), false);
  t.SetLocalPosition(_outOffScreenPos);

  Offer& offer = _offers.emplace_back();
  offer.unit = unit;
  offer.pack = pack;
  // A pack is followed through its first unit alone, so it counts as one offer however many units
  // it has.
  offer.moveStart = unit->MoveStartEvent.Subscribe([this](Unit* u) { RemoveUnit(u); });
  // A pack's unit refused after the pack was dropped goes with the pack.
  offer.death = unit->IDeathEvent.Subscribe([this](Unit* u) { RemoveUnit(u); });
  offer.back =
      (pack ? pack->GetComponent<UnitPack>()->BackToPrevPositionEvent : unit->BackToPrevPositionEvent)
          .Subscribe([this](Unit* u) { BackToPlacementSlot(u); });
  _inSlotUnits.emplace_back(unit);

  // The tween can finish after the row or the offer has been destroyed, so it holds references
  // that can be tested instead of bare pointers.
  const eng::Ref<UnitPlacementSlot> self(this);
  const eng::Ref<Unit> arrived(unit);
  const eng::Ref<eng::GameObject> arrivedPack(pack);
  eng::Tween::LocalMove(t, slotPos, SlotMoveSpeed)
      .SetEase(eng::Ease::OutSine)
      .OnComplete([self, arrived, arrivedPack] {
        if (self && arrived) self->UnitReachThePosition(arrived.Get(), arrivedPack.Get());
      });
}

void UnitPlacementSlot::UnitReachThePosition(Unit* unit, eng::GameObject* pack) {
  // Pick-up is allowed on arrival. For a pack only its own movement is released; its units stay
  // locked so that it is dragged whole.
  if (auto* movement = pack ? pack->GetComponent<UnitMovePack>() : nullptr)
    movement->CanMoveControl(true);
  else
    AllowPickUp(unit);
  FeedbackController::Instance()->Play(FeedbackNames::MoveToBoards);
}

void UnitPlacementSlot::RemoveUnit(Unit* unit) {
  // Handlers may unsubscribe themselves while the event runs.
  std::erase_if(_offers, [unit](const Offer& o) { return !o.unit || o.unit.Get() == unit; });
  std::erase_if(_inSlotUnits, [unit](const eng::Ref<Unit>& u) { return !u || u.Get() == unit; });
  eng::Log::Debug("UnitRemove" + unit->GetGameObject().Name());
  // Called for each removal, but Fill acts only on an empty row: with three offers the first two
  // removals change nothing, and the third starts the next fill.
  Fill();
}

void UnitPlacementSlot::BackToPlacementSlot(Unit* unit) {
  if (unit) AllowPickUp(unit);
}

void UnitPlacementSlot::DestroyGridObjects() {
  // A pack's other units vanish with it, and the emptied pack goes once they have.
  std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Ref<Unit>>> packs;
  // Packs are gathered before anything is merged away, because RemoveUnit erases from _offers
  // while the units go. The first unit is left out of the pack loop; the loop over _inSlotUnits
  // merges it and so takes the offer off the row.
  for (const Offer& offer : _offers)
    if (offer.pack) packs.emplace_back(offer.pack, offer.unit);
  for (const auto& [packObject, first] : packs) {
    if (auto* pack = packObject ? packObject->GetComponent<UnitPack>() : nullptr)
      for (const eng::Ref<eng::GameObject>& go : pack->units)
        if (Unit* u = go ? go->GetComponent<Unit>() : nullptr; u && u != first.Get())
          u->StartRoutine(u->FakeMerge());
    StartRoutine(DestroyAfter(packObject, 0.5f));
  }
  // The count is fixed beforehand, so the loop ends even if a unit fails to leave the list.
  const std::size_t count = _inSlotUnits.size();
  for (std::size_t i = 0; i < count && !_inSlotUnits.empty(); ++i) {
    const eng::Ref<Unit> first = _inSlotUnits.front();
    if (first) {
      first->StartRoutine(first->FakeMerge());  // raises MoveStartEvent: RemoveUnit takes it off the list
    } else {
      _inSlotUnits.erase(_inSlotUnits.begin());
    }
  }
  _inSlotUnits.clear();
  _offers.clear();
}

}  // namespace mk
