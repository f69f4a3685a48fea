/*
 * Forwards static calls to the current engine's physics world and keeps no state of its own, so
 * the same call reaches a different world once another engine is current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace eng {

// Looked up afresh on every call; callers must make sure an engine is current.
PhysicsWorld& Physics::World() { return Engine::Current().Physics(); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
  return World().Raycast(ray, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
  return World().RaycastAll(ray, maxDistance, mask, triggers);
}

// The result holds plain pointers, which do not keep the colliders alive.
std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
  return World().OverlapSphere(center, radius, mask, triggers);
}

// The setting goes to the current world, not to the process-wide layer names.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return World().GetIgnoreLayerCollision(layerA, layerB);
}

Vec3 Physics::Gravity() { return World().Gravity(); }
void Physics::SetGravity(const Vec3& gravity) { World().SetGravity(gravity); }

}  // namespace eng
