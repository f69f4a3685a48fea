// A unit's combat and draw values, inside its catalogue entry.
#pragma once

#include <cstdint>

namespace mk {

struct Attributes {
  float health = 0;
  float damage = 0;
  float armor = 0;
  float criticalChance = 0;
  float criticalDamage = 0;
  float attackSpeed = 0;
  float moveSpeed = 0;
  float restoreHealth = 0;
  float attackRange = 1;
  std::int32_t lootWeight = 0;  // percentage: the chance a random draw accepts the unit
  float constructTime = 0;      // seconds a tower takes to build; 0 builds at once

  // The combat values only: a copy with constructTime 0.
  Attributes Clone() const {
    Attributes copy = *this;
    copy.constructTime = 0;
    return copy;
  }

  bool operator==(const Attributes&) const = default;
};

}  // namespace mk
