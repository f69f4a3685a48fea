#include "game/defense/TargetFinder.h"

#include <algorithm>

#include "game/defense/DamageableUnit.h"
#include "game/defense/UnitAttackManager.h"
#include "game/units/Unit.h"

namespace mk {

void TargetFinder::SetAttackManager(UnitAttackManager* manager) {
  if (std::find(AttackManagers.begin(), AttackManagers.end(), manager) == AttackManagers.end())
    AttackManagers.emplace_back(manager);
}

void TargetFinder::AddTarget(Unit* unit) {
  if (!unit) return;
  for (const Tracked& t : targets)
    if (t.unit == unit) return;
  Tracked& t = targets.emplace_back();
  t.unit = unit;
  t.death = unit->IDeathEvent.Subscribe([this](Unit* dead) { RemoveTarget(dead); });
  TargetControl();
}

void TargetFinder::RemoveTarget(Unit* oldTarget) {
  if (!oldTarget) return;
  std::erase_if(targets, [oldTarget](const Tracked& t) { return t.unit == oldTarget; });
  TargetControl();
}

Unit* TargetFinder::FirstTarget() const {
  for (const Tracked& t : targets)
    if (t.unit) return t.unit.Get();
  return nullptr;
}

void TargetFinder::TargetControl() {
  Unit* first = FirstTarget();
  if (!first) targets.clear();
  ShowRange(first != nullptr);
  for (const eng::Ref<UnitAttackManager>& manager : AttackManagers) {
    if (!manager) continue;
    if (first)
      manager->SetTarget(&first->GetGameObject());
    else
      manager->RemoveTarget();
  }
}

void TargetFinderWithCollider::Awake() {
  if (rangeSprite) rangeSprite->SetActive(false);
  if (finderCollider) finderCollider->SetEnabled(false);
}

void TargetFinderWithCollider::FinderControl(bool stat) {
  if (finderCollider) finderCollider->SetEnabled(stat);
}

void TargetFinderWithCollider::SetAttackRadius(float newRadius) {
  if (finderCollider) finderCollider->Radius = newRadius;
  if (rangeSprite) rangeSprite->GetTransform().SetLocalScale({newRadius, 1.f, newRadius});
}

void TargetFinderWithCollider::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& object = other.GetGameObject();
  if (object.Layer() != TargetLayer) return;
  IDamageable* receiver = FindDamageable(object);
  if (!receiver || receiver->IsDeath()) return;
  AddTarget(receiver->GetUnit());
}

void TargetFinderWithCollider::OnTriggerExit(eng::Collider& other) {
  if (IDamageable* receiver = FindDamageable(other.GetGameObject())) RemoveTarget(receiver->GetUnit());
}

void TargetFinderWithCollider::ShowRange(bool shown) {
  if (rangeSprite) rangeSprite->SetActive(shown);
}

}  // namespace mk
