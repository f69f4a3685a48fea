/*
 * Keeps the units in range in arrival order and passes the oldest one still there to the attack
 * managers. Trigger contacts and death events lead to AddTarget or RemoveTarget, and both end in
 * TargetControl, which picks the target and shows or hides the range. Removal only empties an
 * entry, so the id map, the front index and the removed count must change together with the list.
 */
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
  // Insert fails for a unit already listed, so one with several colliders is tracked once.
  if (!_at.Insert(unit->Id(), static_cast<std::uint32_t>(targets.size()))) return;
  Tracked& t = targets.emplace_back();
  t.unit = unit;
  t.death = unit->IDeathEvent.Subscribe([this](Unit* dead) { RemoveTarget(dead); });
  TargetControl();
}

void TargetFinder::RemoveTarget(Unit* oldTarget) {
  if (!oldTarget) return;
  // A unit that is not listed changes nothing here, so leaving the range after dying does no harm.
  if (const std::uint32_t* at = _at.Find(oldTarget->Id())) {
    Tracked& t = targets[*at];
    _at.Erase(oldTarget->Id());
    t.unit.Reset();
    t.death.Reset();
    ++_removed;
    while (_front < targets.size() && !targets[_front].unit.Id().generation) ++_front;
    // Of 5 entries, the third removal sweeps (6 > 5); of 4, the second does not yet (4 > 4 fails).
    if (2 * _removed > targets.size()) Sweep();
  }
  TargetControl();
}

void TargetFinder::Sweep() {
  std::size_t kept = 0;
  _at.Clear();
  for (Tracked& t : targets)
    if (t.unit.Id().generation) {
      // Entries move down, so each unit's index is recorded anew; arrival order is kept.
      _at.Insert(t.unit.Id(), static_cast<std::uint32_t>(kept));
      // An entry already in its place is skipped, to avoid moving it onto itself.
      if (&targets[kept] != &t) targets[kept] = std::move(t);
      ++kept;
    }
  targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(kept), targets.end());
  _front = 0;
  _removed = 0;
}

void TargetFinder::Forget() {
  targets.clear();
  _at.Clear();
  _front = 0;
  _removed = 0;
}

Unit* TargetFinder::FirstTarget() const {
  // Also passes over units that were destroyed without being removed; their entries still carry an
  // id but give no pointer.
  for (std::size_t i = _front; i < targets.size(); ++i)
    if (Unit* u = targets[i].unit.Get()) return u;
  return nullptr;
}

void TargetFinder::TargetControl() {
  Unit* first = FirstTarget();
  if (!first) Forget();
  ShowRange(first != nullptr);
  for (const eng::Ref<UnitAttackManager>& manager : AttackManagers) {
    if (!manager) continue;
    // Sent after every change, even when the first target is the same as before.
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
  // The dead are refused, since their death event has already been raised and would not take them
  // out again.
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
