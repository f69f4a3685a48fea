// Motion for an object. A kinematic body (the default) is moved by code only;
// a non-kinematic one carries its Velocity, plus gravity when UseGravity is
// set, into its transform each physics step. There is no collision response:
// the game moves things itself and only asks for triggers and ray casts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  bool IsKinematic = true;
  bool UseGravity = false;
  Vec3 Velocity{0.f};  // world units per second

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* _world = nullptr;
  int _slot = -1;
};

}  // namespace eng
