/*
 * Keeps a tower's hit boxes off until its stats are set: Awake collects and disables them, and
 * Activate, called by the base class from SetStats, enables them.
 */
#include "game/defense/DamageableTower.h"

#include "game/data/UnitData.h"
#include "game/ui/AnimManager.h"
#include "game/units/Unit.h"

namespace mk {

void DamageableTower::Awake() {
  if (!colliderParent) return;
  for (eng::Collider* box : colliderParent->GetComponentsInChildren<eng::Collider>(true)) {
    box->SetEnabled(false);
    _boxColliders.emplace_back(box);
  }
}

eng::Transform* DamageableTower::GetParent() {
  // Without a model the tower's own transform is used, so the result is not null.
  if (unit && unit->animManager && unit->animManager->animParent)
    return &unit->animManager->animParent->GetTransform();
  return &GetTransform();
}

void DamageableTower::Activate() {
  DamageableUnit::Activate();
  for (const eng::Ref<eng::Collider>& box : _boxColliders)
    if (box) box->SetEnabled(true);
}

void DamageableTower::HitEvent(float newDamage, eng::Transform* hitObject) {
  DamageableUnit::HitEvent(newDamage, hitObject);
  if (unit && unit->animManager) unit->animManager->PunchScale();
}

void DamageableTower::DeathEvent() {
  // The effect needs the unit's data, so it plays before the base call destroys the unit.
  deathEffect.Play(GetTransform().Position(), unit ? unit->GetUnitSo() : nullptr);
  DamageableUnit::DeathEvent();
}

}  // namespace mk
