// A tower's receiver: its hit boxes stay off until the tower is activated, so
// a tower cannot be hit while it is placed or built.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/DeathEffect.h"

namespace mk {

class DamageableTower : public DamageableUnit {
 public:
  eng::Ref<eng::GameObject> colliderParent;  // carries the DamageTrigger and its hit boxes
  DeathEffect deathEffect;

  // Collects and disables the hit boxes.
  void Awake() override;
  // The tower's moving model.
  eng::Transform* GetParent() override;

 protected:
  void Activate() override;
  void HitEvent(float newDamage, eng::Transform* hitObject) override;
  void DeathEvent() override;

 private:
  std::vector<eng::Ref<eng::Collider>> _boxColliders;
};

}  // namespace mk
