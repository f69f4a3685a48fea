// A damage receiver with its own health from the unit's catalogue attributes:
// enemies and towers carry one. Hits pass the receiver's armour; a receiver at
// 0 health is dead and ignores further hits.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/Attributes.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/defense/IDamageable.h"
#include "game/units/Unit.h"

namespace mk {

class DamageableHealthBar;

class DamageableUnit : public eng::Component, public IDamageable {
 public:
  ObjectTemplateRef damageTxtPrefab;  // the flying number; may be empty
  eng::Ref<DamageableHealthBar> healthBar;
  eng::Ref<Unit> unit;

  Unit* GetUnit() override { return unit.Get(); }
  eng::Transform* GetParent() override { return &GetTransform(); }
  bool IsDeath() override { return _isDeath; }
  bool DealDamage(float damageAmount, eng::Transform* hitObject) override;
  void Kill() override { DeathEvent(); }

  // Full health from the attributes, the bar reset, then Activate.
  void SetStats(Unit* newUnit, const Attributes& newAttributes);
  float CurrentHealth() const { return _currentHealth; }
  const Attributes& GetAttributes() const { return _attributes; }

 protected:
  virtual void Activate() { _isDeath = false; }
  // The flying number over the receiver.
  virtual void HitEvent(float newDamage, eng::Transform* hitObject);
  // Marks dead and destroys the owning unit (its death event is counted by the waves).
  virtual void DeathEvent();
  void MarkDead() { _isDeath = true; }

  Attributes _attributes;
  float _currentHealth = 0.f;
  bool _isDeath = false;
};

// The hit box object's receiver: forwards everything to the unit's receiver.
class DamageTrigger : public eng::Component, public IDamageable {
 public:
  eng::Ref<DamageableUnit> damageableUnit;

  Unit* GetUnit() override { return damageableUnit ? damageableUnit->GetUnit() : nullptr; }
  eng::Transform* GetParent() override { return damageableUnit ? damageableUnit->GetParent() : nullptr; }
  bool IsDeath() override { return !damageableUnit || damageableUnit->IsDeath(); }
  bool DealDamage(float damageAmount, eng::Transform* hitObject) override {
    return !damageableUnit || damageableUnit->DealDamage(damageAmount, hitObject);
  }
  void Kill() override {
    if (damageableUnit) damageableUnit->Kill();
  }
};

// The receiver an object or its hit box answers with, or null.
IDamageable* FindDamageable(eng::GameObject& object);

}  // namespace mk
