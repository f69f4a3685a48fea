/*
 * Carries a shot from launch to removal. Launch sets the layers, SetAttributes arms the collider
 * and starts the flight and the life timer, and the trigger callback ends the flight on a receiver
 * or an obstacle. IsActive is the shared switch: movement and hits both stop once it is false, and
 * subclasses decide in Hit what becomes of the shot.
 */
#include "game/defense/Projectile.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/defense/DamageFormulas.h"
#include "game/defense/DamageableUnit.h"
#include "game/defense/DefenseLayers.h"

namespace mk {

void Projectile::Awake() {
  if (trail) trail->SetActive(true);
  // Off until SetAttributes, so the shot touches nothing before it has its damage and target
  // layer.
  if (boxCollider) boxCollider->SetEnabled(false);
}

void Projectile::Launch(int targetLayer, const Attributes& attackerAttributes, eng::Vec3 targetPosition) {
  _targetLayer = targetLayer;
  // Set before the collider goes on, so the first contact is already filtered by the right layer.
  GetGameObject().SetLayer(DefenseLayers::ProjectileLayerFor(targetLayer));
  SetAttributes(attackerAttributes, targetPosition);
}

void Projectile::SetAttributes(const Attributes& newAttributes, eng::Vec3 targetPosition) {
  _attributes = newAttributes;
  Target = targetPosition;
  if (boxCollider) boxCollider->SetEnabled(true);
  Move();
  _lifetime = Invoke([this] { DestroyObj(); }, kLifeSeconds);
}

void Projectile::OnTriggerEnter(eng::Collider& other) {
  if (!IsActive) return;
  eng::GameObject& object = other.GetGameObject();
  if (object.Layer() == _targetLayer) {
    IDamageable* receiver = FindDamageable(object);
    if (!receiver || receiver->IsDeath()) return;  // passes through the dead
    // Cleared before the damage is dealt, so a shot overlapping two receivers hurts only the
    // first.
    IsActive = false;
    receiver->DealDamage(GiveDamage::CalculateDamage(_attributes), &GetTransform());
    Hit(*receiver, other.ClosestPoint(GetTransform().Position()));
    return;
  }
  if (object.Layer() == DefenseLayers::ObstaclesLayer()) {
    IsActive = false;
    if (boxCollider) boxCollider->SetEnabled(false);
    if (trail) trail->SetActive(false);
    // The short timer replaces the long one, leaving a single pending removal.
    CancelInvoke(_lifetime);
    _lifetime = Invoke([this] { DestroyObj(); }, kObstacleSeconds);
  }
}

void Projectile::Hit(IDamageable& damageable, eng::Vec3 hitPoint) {
  (void)damageable;
  (void)hitPoint;
  if (trail) trail->SetActive(false);
}

void Projectile::DestroyObj() { eng::Destroy(&GetGameObject()); }

void MoveTranslateProjectile::Move() {
  // The aim point is used only here. Nothing checks for arrival, so a shot that misses flies on
  // past it.
  GetTransform().LookAt(Target);
  IsActive = true;
}

void MoveTranslateProjectile::Update() {
  if (!IsActive) return;
  eng::Transform& t = GetTransform();
  // At speed 35 a frame of 0.02 s moves it 0.7 units.
  t.SetPosition(t.Position() + t.Forward() * (speed * eng::Time::DeltaTime()));
}

void BoltProjectile::Hit(IDamageable& damageable, eng::Vec3 hitPoint) {
  Projectile::Hit(damageable, hitPoint);
  deathEffect.Play(GetTransform().Position());
  DestroyObj();
}

void StickyProjectile::Hit(IDamageable& damageable, eng::Vec3 hitPoint) {
  Projectile::Hit(damageable, hitPoint);
  // The life timer is left running, so a stuck shot still goes 30 s after firing.
  if (boxCollider) boxCollider->SetEnabled(false);
  if (eng::Transform* parent = damageable.GetParent()) GetTransform().SetParent(parent);
  deathEffect.Play(GetTransform().Position());
}

}  // namespace mk
