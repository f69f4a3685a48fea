/*
 * Answers ray casts and sphere overlaps by testing the world's colliders one by one, with no broad
 * phase. Each query filters them by layer and trigger flag, then tests what is left. The queries
 * read the colliders themselves and not the trigger pass's proxies, so they need no earlier Step.
 * Where order matters, collider serials settle it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
bool Seen(const Collider& c, LayerMask mask, QueryTriggers triggers) {
  return mask.Contains(c.Layer()) && (triggers == QueryTriggers::Collide || !c.IsTrigger);
}

// A zero direction, a negative distance or a NaN fails these comparisons; a distance of 0 or
// kInfinity passes.
bool UsableRay(const Ray& ray, float maxDistance) {
  return glm::dot(ray.Direction(), ray.Direction()) > 0.f && maxDistance >= 0.f;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
  if (!UsableRay(ray, maxDistance)) return std::nullopt;
  std::optional<RaycastHit> best;
  for (const Collider* c : _colliders) {
    if (!Seen(*c, mask, triggers)) continue;
    // Each hit shortens the reach for the colliders after it. One at exactly the best distance
    // must still be reported for the tie rule below to see it.
    const float reach = best ? best->Distance : maxDistance;
    std::optional<RaycastHit> hit = c->Raycast(ray, reach);
    if (!hit) continue;
    // Equal distances go to the older collider, whatever the list order.
    if (!best || hit->Distance < best->Distance ||
        (hit->Distance == best->Distance && hit->Collider->Serial() < best->Collider->Serial()))
      best = hit;
  }
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  if (!UsableRay(ray, maxDistance)) return hits;
  for (const Collider* c : _colliders)
    if (Seen(*c, mask, triggers))
      if (std::optional<RaycastHit> hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
  // std::sort is not stable, so without the serial, hits at equal distances could come back in
  // varying order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Collider->Serial() < b.Collider->Serial();
  });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
  std::vector<Collider*> out;
  // Written as a negation so that NaN is turned away too. Radius 0 passes and tests a single
  // point.
  if (!(radius >= 0.f)) {
    Log::Warning("Physics::OverlapSphere: radius " + std::to_string(radius) + " is negative; nothing found");
    return out;
  }
  const SphereShape probe{center, radius};
  for (Collider* c : _colliders) {
    if (!Seen(*c, mask, triggers)) continue;
    const bool touching = c->Kind() == ColliderKind::Sphere ? shapes::Overlap(probe, c->WorldSphere())
                                                            : shapes::Overlap(probe, c->WorldBox());
    if (touching) out.push_back(c);
  }
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  return out;
}

}  // namespace eng
