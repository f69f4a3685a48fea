/*
 * Passes the stages of an enemy's life on to its parts, each of which may be absent. The expected
 * order is Awake, which holds the walker back, then SetUnitSO for the stats, then Active to set it
 * going, and DestroyUnit to shut the parts down before the base class removes the unit.
 */
#include "game/defense/EnemyUnit.h"

#include "engine/physics/Collider.h"
#include "game/data/UnitData.h"
#include "game/defense/CharacterAnimManager.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/EnemyPathFollower.h"
#include "game/defense/TargetFinder.h"
#include "game/defense/UnitAttackManager.h"

namespace mk {

void EnemyUnit::Awake() {
  if (_pathFollower) _pathFollower->SetEnabled(false);
}

void EnemyUnit::SetUnitSO(const PrefabData* newUnitSO) {
  Unit::SetUnitSO(newUnitSO);
  if (!UnitPrefabData) return;
  const Attributes& a = UnitPrefabData->attributes;
  // The follower reads its speed every frame, so a new entry takes effect even in mid-walk.
  if (_pathFollower) _pathFollower->speed = a.moveSpeed;
  if (damageableUnit) damageableUnit->SetStats(this, a);
  if (attackManager) attackManager->SetStats(a);
}

void EnemyUnit::Active() {
  if (attackManager) {
    attackManager->SetActive(true);
    if (attackManager->targetFinder) attackManager->targetFinder->FinderControl(true);
  }
  if (_pathFollower) _pathFollower->SetEnabled(true);
  if (characterAnimManager) characterAnimManager->PlayAnim(CharacterAnim::Run);
}

void EnemyUnit::DestroyUnit() {
  // The body shrinks away for a moment; nothing should find or hit it meanwhile.
  for (eng::Collider* c : GetGameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
  if (_pathFollower) _pathFollower->SetEnabled(false);
  if (attackManager) attackManager->Control(false);
  Unit::DestroyUnit();
}

}  // namespace mk
