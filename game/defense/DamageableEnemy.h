// An enemy's receiver: its model punches on each hit and bursts when it dies.
#pragma once

#include "game/defense/DamageableUnit.h"
#include "game/defense/DeathEffect.h"

namespace mk {

class AnimManager;

class DamageableEnemy : public DamageableUnit {
 public:
  eng::Ref<eng::GameObject> parent;  // what sticky projectiles attach to
  eng::Ref<AnimManager> animManager;
  DeathEffect deathEffect;

  eng::Transform* GetParent() override { return parent ? &parent->GetTransform() : &GetTransform(); }

 protected:
  void HitEvent(float newDamage, eng::Transform* hitObject) override;
  void DeathEvent() override;
};

}  // namespace mk
