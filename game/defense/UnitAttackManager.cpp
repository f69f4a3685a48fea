/*
 * Charges an attacker, picks its aim point and launches its projectiles, with subclasses supplying
 * the facing and the effects. Stats arrive through SetStats, are scaled by SetMultiplierAttributes
 * and shared out by SetMultipleTurretSettings, so these calls belong in that order. From then on
 * FixedUpdate turns the model, adds charge and calls Attack once the charge is full and a target
 * is set. Facing goes on while the attacker is switched off or a popup is open, but charging
 * stops.
 */
#include "game/defense/UnitAttackManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/defense/CharacterAnimManager.h"
#include "game/defense/LookToTarget.h"
#include "game/defense/Projectile.h"
#include "game/defense/TargetFinder.h"
#include "game/ui/UIEvents.h"

namespace mk {

void UnitAttackManager::OnEnable() {
  _isPaused = UIEvents::IsPopupActive;
  _popup = UIEvents::PopupActive.Subscribe([this](bool paused) { _isPaused = paused; });
}

// Fills the charge, so the first step with a target fires at once. The rate is a cached copy of
// the attack speed, which is why the setters end here after changing it.
void UnitAttackManager::ResetCharge() {
  _currentAttackSpeed = AttackTime;
  _passTimePerFrame = attributes.attackSpeed;
}

void UnitAttackManager::SetStats(const Attributes& newAttributes) {
  attributes = newAttributes.Clone();
  ResetCharge();
  if (targetFinder) {
    targetFinder->SetTargetLayer(targetLayer);
    targetFinder->SetAttackRadius(attributes.attackRange);
    targetFinder->SetAttackManager(this);
  }
}

void UnitAttackManager::SetMultiplierAttributes(const Attributes& newAttributes) {
  MAttributes = newAttributes;
  // The stats act as factors: own damage 2 with a multiplier of 3 gives 6. The finder's radius has
  // to be set again, as it was given the range before scaling.
  attributes.damage *= newAttributes.damage;
  attributes.attackRange *= newAttributes.attackRange;
  attributes.attackSpeed *= newAttributes.attackSpeed;
  if (targetFinder) targetFinder->SetAttackRadius(attributes.attackRange);
  ResetCharge();
}

void UnitAttackManager::SetMultipleTurretSettings(int turretCount, int order) {
  if (turretCount < 2) return;
  // Three turrets with damage 30 and speed 50 get damage 10 apiece and speeds 50, 47.5 and 45, so
  // they drift out of step instead of firing together. A single turret keeps its stats.
  attributes.damage /= static_cast<float>(turretCount);
  attributes.attackSpeed -= 2.5f * static_cast<float>(order);
  ResetCharge();
}

void UnitAttackManager::Control(bool stat) {
  _isActive = stat;
  if (targetFinder) targetFinder->FinderControl(stat);
}

void UnitAttackManager::FixedUpdate() {
  Face();
  if (!_isActive || _isPaused) return;
  // Charge builds without a target too. At speed 50 an attack leaves 50, and the missing 50 take
  // one second.
  if (_currentAttackSpeed < AttackTime) {
    _currentAttackSpeed += _passTimePerFrame * eng::Time::FixedDeltaTime();
    return;
  }
  if (Target) Attack();
}

void UnitAttackManager::Attack() {
  ++_attackCount;
  // Not back to 0: the next attack needs (100 - attackSpeed) / attackSpeed seconds.
  _currentAttackSpeed = attributes.attackSpeed;
  if (targetPos && Target) {
    const eng::Vec3 at = Target->GetTransform().Position();
    targetPos->GetTransform().SetPosition({at.x, minY, at.z});
  }
  if (eng::GameObject* loaded = projectileSpawnLocation.Get()) {
    loaded->SetActive(false);
    // A show still pending from the previous attack is cancelled, or it could bring the loaded
    // projectile back too early.
    CancelInvoke(_showSpawnLoc);
    const eng::Ref<eng::GameObject> shown(loaded);
    _showSpawnLoc = Invoke(
        [shown] {
          if (shown) shown->SetActive(true);
        },
        attributes.attackSpeed / 1.5f);
  }
}

void UnitAttackManager::FireProjectile(const ObjectTemplateRef& projectilePrefab) {
  eng::GameObject* go = PrefabCreatorScript::Create(projectilePrefab);
  if (!go) return;
  const eng::Vec3 from = projectileSpawnLocation ? projectileSpawnLocation->GetTransform().Position()
                                                 : GetTransform().Position();
  go->GetTransform().SetPosition(from);
  const eng::Vec3 aim = targetPos ? targetPos->GetTransform().Position() : from;
  if (auto* projectile = go->GetComponent<Projectile>()) projectile->Launch(targetLayer, attributes, aim);
}

void UnitAttackManager::Turn(LookToTarget* look, eng::GameObject* target) {
  if (look) look->Rotate(target);
}

void TurretAttackManager::Awake() {
  if (prefabData) SetStats(prefabData->attributes);
}

// Turns to the aim point, which moves only at an attack, so between shots the turret keeps facing
// the last spot it fired at.
void TurretAttackManager::Face() { Turn(lookToTarget.Get(), targetPos.Get()); }

void TurretAttackManager::Attack() {
  // The base attack comes first because it moves the aim point that FireProjectile reads.
  UnitAttackManager::Attack();
  if (auto* particles = dynamic_cast<eng::ParticleSystem*>(muzzleParticle.Get())) particles->Play();
  FireProjectile(projectilePrefab);
}

// Follows the live target between throws, unlike the turret.
void StickyEnemyAttackManager::Face() { Turn(lookToTarget.Get(), Target.Get()); }

void StickyEnemyAttackManager::Attack() {
  UnitAttackManager::Attack();
  if (characterAnimManager) characterAnimManager->PlayAnim(CharacterAnim::Throw);
  FireProjectile(projectilePrefab);
}

}  // namespace mk
