// The player's base at the end of the enemy paths: each enemy that walks into
// its trigger costs health (and a farm animal) and dies there; health 0 fails
// the level, once.
#pragma once

#include "engine/core/SingleInstance.h"
#include "engine/physics/Collider.h"

namespace mk {

class BaseData;

class BaseDamage : public eng::SingleInstance<BaseDamage> {
 public:
  int targetLayer = 0;             // the enemies' layer
  BaseData* baseDataSO = nullptr;  // Value: health; TotalValue: full health
  float _baseDamage = 1.f;         // health lost per enemy, set per wave

  void SetBaseDamage(float damageAmount) { _baseDamage = damageAmount; }
  void OnTriggerEnter(eng::Collider& other) override;
  // An enemy reached the base: health down by the damage truncated to a whole number.
  void RemoveData();
  bool IsDeath() const { return _isDeath; }
  int Health() const;

 private:
  bool _isDeath = false;
};

}  // namespace mk
