/*
 * Ties a body's place in the physics world to being enabled: OnEnable joins, OnDisable and the
 * destructor leave, and a null _world marks a body outside.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Rigidbody::~Rigidbody() {
  if (_world) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
  // Registering twice would list the body twice and move it twice a step.
  if (_world) return;
  if (!Engine::HasCurrent()) {
    Log::Error("Rigidbody on '" + GetGameObject().Name() + "': no Engine, so no physics world to join");
    return;
  }
  Engine::Current().Physics().Register(*this);
}

void Rigidbody::OnDisable() {
  if (_world) _world->Unregister(*this);
}

}  // namespace eng
