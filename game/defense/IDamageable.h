// Anything a projectile or the base can hit: enemies and towers, or the hit
// box that forwards to them.
#pragma once

namespace eng {
class Transform;
}

namespace mk {

class Unit;

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual Unit* GetUnit() = 0;
  // Where things that stick to the receiver are attached.
  virtual eng::Transform* GetParent() = 0;
  virtual bool IsDeath() = 0;
  // True when the receiver is dead after the hit.
  virtual bool DealDamage(float damageAmount, eng::Transform* hitObject) = 0;
  virtual void Kill() = 0;
};

}  // namespace mk
