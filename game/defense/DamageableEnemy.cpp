/*
 * Adds a punch of the model and a death burst to the shared receiver.
 */
#include "game/defense/DamageableEnemy.h"

#include "game/data/UnitData.h"
#include "game/ui/AnimManager.h"
#include "game/units/Unit.h"

namespace mk {

void DamageableEnemy::HitEvent(float newDamage, eng::Transform* hitObject) {
  DamageableUnit::HitEvent(newDamage, hitObject);
  if (animManager) animManager->PunchScale();
}

void DamageableEnemy::DeathEvent() {
  // Played first, since the base call destroys the unit whose data it uses.
  deathEffect.Play(GetTransform().Position(), unit ? unit->GetUnitSo() : nullptr);
  DamageableUnit::DeathEvent();
}

}  // namespace mk
