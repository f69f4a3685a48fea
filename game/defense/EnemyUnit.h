// An enemy: a unit set up from its catalogue entry (speed, health, attack)
// and set walking along the path the wave manager gives it.
#pragma once

#include "game/units/Unit.h"

namespace mk {

class CharacterAnimManager;
class DamageableUnit;
class EnemyPathFollower;
class UnitAttackManager;

class EnemyUnit : public Unit {
 public:
  eng::Ref<CharacterAnimManager> characterAnimManager;
  eng::Ref<EnemyPathFollower> _pathFollower;
  eng::Ref<DamageableUnit> damageableUnit;
  eng::Ref<UnitAttackManager> attackManager;  // throwers only

  // The follower waits for Active.
  void Awake() override;
  // The entry, then its speed, health and attack.
  void SetUnitSO(const PrefabData* newUnitSO) override;
  // Attacks on, range on, walking, running.
  void Active();
  // Gone from the board: the hit box leaves physics at once.
  void DestroyUnit() override;
};

}  // namespace mk
