// The two damage formulas: the attacker's critical hit and the receiver's armour.
#pragma once

#include "game/data/Attributes.h"

namespace mk {

struct GiveDamage {
  // One attack's damage: a draw r in 0..100; criticalChance > r crits ("Critic Attack!") for
  // damage + damage / 100 x criticalDamage.
  static float CalculateDamage(const Attributes& attributes);
};

struct TakeDamageCalculate {
  // Damage left after armour, never below 0.
  static float CalculateTakeDamageAmount(const Attributes& attributes, float damage);
};

}  // namespace mk
