// An attacker that charges at its attack speed and attacks when it has a
// target: a tower's turret or a throwing enemy. Charge runs from the attack
// speed up to AttackTime; a full charge fires in the first step with a target.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/Attributes.h"
#include "game/data/ObjectTemplateRef.h"

namespace mk {

class TargetFinder;
class LookToTarget;

class UnitAttackManager : public eng::Component {
 public:
  static constexpr float AttackTime = 100.f;

  int targetLayer = 0;
  eng::Ref<TargetFinder> targetFinder;
  eng::Ref<eng::GameObject> projectileSpawnLocation;  // shown as the loaded projectile
  eng::Ref<eng::GameObject> Target;
  Attributes attributes;                  // this manager's own copy of the attacker's stats
  std::optional<Attributes> MAttributes;  // multipliers applied on top
  float minY = 0.5f;                      // height of the aim point
  eng::Ref<eng::GameObject> targetPos;    // the aim point, moved at each attack

  void OnEnable() override;
  void OnDisable() override { _popup.Reset(); }
  // Facing, then charging, once per physics step.
  void FixedUpdate() override;

  void SetStats(const Attributes& newAttributes);
  void SetMultiplierAttributes(const Attributes& newAttributes);
  void SetMultipleTurretSettings(int turretCount, int order);
  void Control(bool stat);
  void SetActive(bool stat) { _isActive = stat; }
  void RemoveTarget() { Target = nullptr; }
  void SetTarget(eng::GameObject* target) { Target = target; }

  bool IsActive() const { return _isActive; }
  float Charge() const { return _currentAttackSpeed; }
  float ChargeRate() const { return _passTimePerFrame; }
  int AttackCount() const { return _attackCount; }

 protected:
  virtual void Face() {}
  virtual void Attack();
  // A copy of the projectile template at the spawn location, aimed at targetPos.
  void FireProjectile(const ObjectTemplateRef& projectilePrefab);
  void Turn(LookToTarget* look, eng::GameObject* target);

 private:
  void ResetCharge();

  float _currentAttackSpeed = 0.f;
  float _passTimePerFrame = 0.f;
  bool _isActive = false;
  bool _isPaused = false;
  int _attackCount = 0;
  eng::Subscription _popup;
  eng::RoutineHandle _showSpawnLoc;
};

// A tower's turret: its own stats come from its catalogue entry.
class TurretAttackManager : public UnitAttackManager {
 public:
  eng::Ref<eng::Component> muzzleParticle;  // a particle system, optional
  ObjectTemplateRef projectilePrefab;
  eng::Ref<LookToTarget> lookToTarget;
  const class UnitData* prefabData = nullptr;

  // Takes the entry's stats.
  void Awake() override;

 protected:
  void Face() override;
  void Attack() override;
};

// A throwing enemy: faces its target, throws, and its projectiles stick.
class StickyEnemyAttackManager : public UnitAttackManager {
 public:
  ObjectTemplateRef projectilePrefab;
  eng::Ref<LookToTarget> lookToTarget;
  eng::Ref<class CharacterAnimManager> characterAnimManager;

 protected:
  void Face() override;
  void Attack() override;
};

}  // namespace mk
