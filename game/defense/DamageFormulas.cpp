/*
 * Works out what an attack deals, and what armour leaves of it.
 */
#include "game/defense/DamageFormulas.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mk {

float GiveDamage::CalculateDamage(const Attributes& attributes) {
  const int r = eng::Random::Range(0, 101);
  if (attributes.criticalChance > static_cast<float>(r)) {
    eng::Log::Debug("Critic Attack!");
    // Damage 20 with criticalDamage 50 gives 20 + 20 / 100 x 50 = 30.
    return attributes.damage + attributes.damage / 100.f * attributes.criticalDamage;
  }
  return attributes.damage;
}

float TakeDamageCalculate::CalculateTakeDamageAmount(const Attributes& attributes, float damage) {
  const float taken = damage - attributes.armor;
  // Armour 5 against damage 3 gives -2, returned as 0, so armour cannot turn a hit into healing.
  return taken <= 0.f ? 0.f : taken;
}

}  // namespace mk
