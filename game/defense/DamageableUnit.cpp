/*
 * Takes hits for a unit and decides when it dies. SetStats fills the health and calls Activate;
 * DealDamage then takes off the armour, lowers the health and calls HitEvent and, at 0,
 * DeathEvent, which destroys the unit. Subclasses add their effects by overriding these steps.
 */
#include "game/defense/DamageableUnit.h"

#include <algorithm>

#include "game/data/PrefabCreatorScript.h"
#include "game/defense/DamageFlyUi.h"
#include "game/defense/DamageFormulas.h"
#include "game/defense/DamageableHealthBar.h"
#include "game/units/Unit.h"

namespace mk {

bool DamageableUnit::DealDamage(float damageAmount, eng::Transform* hitObject) {
  // True means the receiver has no health left, which also holds before SetStats has run.
  if (_currentHealth <= 0.f) return true;
  // Moving, merging or building: the unit cannot be hit.
  if (unit && unit->isOnAction) return false;
  const float taken = TakeDamageCalculate::CalculateTakeDamageAmount(_attributes, damageAmount);
  // A hit of 12 on 10 health leaves 0, not -2.
  _currentHealth = std::max(_currentHealth - taken, 0.f);
  HitEvent(taken, hitObject);
  if (_currentHealth <= 0.f) {
    DeathEvent();
    return true;
  }
  if (healthBar) healthBar->WriteHealth(_currentHealth);
  return false;
}

void DamageableUnit::SetStats(Unit* newUnit, const Attributes& newAttributes) {
  unit = newUnit;
  _attributes = newAttributes;
  _currentHealth = newAttributes.health;
  if (healthBar) healthBar->SetHealth(newAttributes.health, newAttributes.health);
  Activate();
}

void DamageableUnit::HitEvent(float newDamage, eng::Transform* hitObject) {
  (void)hitObject;
  if (damageTxtPrefab.Empty()) return;
  const eng::Vec3 at = GetTransform().Position() + eng::Vec3{0.f, 1.25f, 0.f};
  if (eng::GameObject* number = PrefabCreatorScript::CreateInPosition(damageTxtPrefab, at))
    if (auto* fly = number->GetComponent<DamageFlyUi>()) fly->SetDamageText(newDamage);
}

void DamageableUnit::DeathEvent() {
  _isDeath = true;
  if (unit) unit->DestroyUnit();
}

IDamageable* FindDamageable(eng::GameObject& object) {
  // One walk over the components (every range a crowd walks through asks):
  // a hit box's trigger before the object's own receiver.
  DamageableUnit* own = nullptr;
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !dynamic_cast<IDamageable*>(c.get())) continue;
    // A trigger wins even when it comes after the object's own receiver, so the walk goes on once
    // that is found.
    if (auto* trigger = dynamic_cast<DamageTrigger*>(c.get())) return trigger;
    if (!own) own = dynamic_cast<DamageableUnit*>(c.get());
  }
  return own;
}

}  // namespace mk
