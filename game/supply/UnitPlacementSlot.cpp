#include "game/supply/UnitPlacementSlot.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "game/supply/UnitSlotTypeSO.h"
#include "game/ui/FeedbackController.h"
#include "game/units/GridBaseUnit.h"
#include "game/units/UnitCreator.h"

namespace mk {
namespace {

void AllowPickUp(Unit* unit) {
  if (auto* grid = dynamic_cast<GridBaseUnit*>(unit); grid && grid->unitMovement)
    grid->unitMovement->CanMoveControl(true);
}

}  // namespace

void UnitPlacementSlot::Awake() {
  if (eng::Camera* camera = eng::Camera::Main()) {
    const eng::Vec3 corner = camera->ScreenToWorldPoint(
        {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()), 0.f});
    _outOffScreenPos = {corner.x + slotSpace, 0.25f, 0.f};
  }
  _currentReloadTimer = reloadTimer;
  CalcSlotPos();
}

void UnitPlacementSlot::Start() {
  if (refillOnStart) Refill();
}

void UnitPlacementSlot::CalcSlotPos() {
  if (!_slotPos.empty()) return;
  eng::Vec3 first{0.f};
  if (!slotList.empty() && slotList[0]) first = slotList[0]->GetTransform().LocalPosition();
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
  Fill();
}

void UnitPlacementSlot::CreatePlacementUnits() {
  DestroyGridObjects();
  if (_creating) return;  // clearing the last offer already began a set
  StopRoutine(_timer);
  StartRoutine(CreatePlacementSlotUnitsIe());
}

void UnitPlacementSlot::Fill() {
  if (!_inSlotUnits.empty() || _creating) return;
  StopRoutine(_timer);
  if (reloadTimer != 0.f)
    _timer = StartRoutine(TimerIe());
  else
    StartRoutine(CreatePlacementSlotUnitsIe());
}

eng::Routine UnitPlacementSlot::TimerIe() {
  // Tenths subtracted from a float never land on 0 exactly.
  while (_currentReloadTimer > 1e-4f) {
    _currentReloadTimer -= 0.1f;
    co_await eng::Wait(0.1f);
  }
  _currentReloadTimer = reloadTimer;
  StartRoutine(CreatePlacementSlotUnitsIe());
}

eng::Routine UnitPlacementSlot::CreatePlacementSlotUnitsIe() {
  _creating = true;
  co_await eng::Wait(0.2f);
  const int count = static_cast<int>(_slotPos.size());
  std::vector<UnitSlotTypeSO::TypeSettings> settings =
      unitSlotTypeSO ? unitSlotTypeSO->GetSpawnPos(count) : std::vector<UnitSlotTypeSO::TypeSettings>();
  settings.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (settings[static_cast<std::size_t>(i)].unitPackPositions.size() >= 2)
      eng::Log::Debug("UnitPlacementSlot: packs are not offered yet; a single unit takes the slot");
    CreateSlotUnit(_slotPos[static_cast<std::size_t>(i)],
                   UnitManager::Instance()->GetUnit(getTypeForUnitForUnit));
    co_await eng::Wait(0.2f);
  }
  _creating = false;
  PlacementRefreshed.Raise();
}

void UnitPlacementSlot::CreateSlotUnit(eng::Vec3 slotPos, const PrefabData* kind) {
  eng::GameObject* go = UnitCreator::CreateUnit(eng::Vec3{0.f}, kind);
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  if (!unit) {
    if (go) eng::Destroy(go);
    eng::Log::Error("UnitPlacementSlot: no unit could be made for a slot; check the level's unit kinds");
    return;
  }
  eng::Transform& t = go->GetTransform();
  t.SetParent(SlotParent(), false);
  t.SetLocalPosition(_outOffScreenPos);

  Offer& offer = _offers.emplace_back();
  offer.unit = unit;
  offer.moveStart = unit->MoveStartEvent.Subscribe([this](Unit* u) { RemoveUnit(u); });
  offer.back = unit->BackToPrevPositionEvent.Subscribe([this](Unit* u) { BackToPlacementSlot(u); });
  _inSlotUnits.emplace_back(unit);
  unit->SetLastDropPosition(slotPos);

  const eng::Ref<UnitPlacementSlot> self(this);
  const eng::Ref<Unit> arrived(unit);
  eng::Tween::LocalMove(t, slotPos, SlotMoveSpeed).SetEase(eng::Ease::OutSine).OnComplete([self, arrived] {
    if (self && arrived) self->UnitReachThePosition(arrived.Get());
  });
}

void UnitPlacementSlot::UnitReachThePosition(Unit* unit) {
  AllowPickUp(unit);
  FeedbackController::Instance()->Play(FeedbackNames::MoveToBoards);
}

void UnitPlacementSlot::RemoveUnit(Unit* unit) {
  // Handlers may unsubscribe themselves while the event runs.
  std::erase_if(_offers, [unit](const Offer& o) { return !o.unit || o.unit.Get() == unit; });
  std::erase_if(_inSlotUnits, [unit](const eng::Ref<Unit>& u) { return !u || u.Get() == unit; });
  eng::Log::Debug("UnitRemove" + unit->GetGameObject().Name());
  Fill();
}

void UnitPlacementSlot::BackToPlacementSlot(Unit* unit) { AllowPickUp(unit); }

void UnitPlacementSlot::DestroyGridObjects() {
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
