// A shot: flies straight at the aim point it was given (it does not follow
// the target), hands its damage to the first live receiver of its target
// layer it touches, and goes 1 s after meeting an obstacle or 30 s after firing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/RoutineHandle.h"
#include "game/data/Attributes.h"
#include "game/defense/DeathEffect.h"

namespace mk {

class IDamageable;

class Projectile : public eng::Component {
 public:
  static constexpr float kLifeSeconds = 30.f;
  static constexpr float kObstacleSeconds = 1.f;

  float speed = 35.f;
  eng::Vec3 Target{0.f};
  eng::Ref<eng::BoxCollider> boxCollider;
  bool IsActive = false;
  eng::Ref<eng::GameObject> trail;  // optional

  void Awake() override;
  // Its layer and target from the attacker, then SetAttributes.
  void Launch(int targetLayer, const Attributes& attackerAttributes, eng::Vec3 targetPosition);
  void SetAttributes(const Attributes& newAttributes, eng::Vec3 targetPosition);
  void OnTriggerEnter(eng::Collider& other) override;
  int TargetLayer() const { return _targetLayer; }

 protected:
  virtual void Move() = 0;
  virtual void Hit(IDamageable& damageable, eng::Vec3 hitPoint);
  virtual void DestroyObj();

  Attributes _attributes;
  int _targetLayer = 0;

 private:
  eng::RoutineHandle _lifetime;
};

// Straight flight along its own facing.
class MoveTranslateProjectile : public Projectile {
 public:
  void Update() override;

 protected:
  void Move() override;
};

// Bursts on the hit and goes at once.
class BoltProjectile : public MoveTranslateProjectile {
 public:
  DeathEffect deathEffect;

 protected:
  void Hit(IDamageable& damageable, eng::Vec3 hitPoint) override;
};

// Sticks into the receiver's model and moves with it until its time is up or the model goes.
class StickyProjectile : public MoveTranslateProjectile {
 public:
  DeathEffect deathEffect;

 protected:
  void Hit(IDamageable& damageable, eng::Vec3 hitPoint) override;
};

}  // namespace mk
