// Physics of the current engine, for game code: queries, the layer collision
// matrix and gravity. Ray casts default to every layer but "Ignore Raycast";
// overlaps to every layer. Both see triggers unless told to ignore them.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Physics {
 public:
  static PhysicsWorld& World();

  // Nearest hit within maxDistance.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                           QueryTriggers triggers = QueryTriggers::Collide);
  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                            QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                              LayerMask mask = LayerMask::Everything(),
                                              QueryTriggers triggers = QueryTriggers::Collide);

  // Stops (or restarts) trigger events between two layers.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);
};

}  // namespace eng
