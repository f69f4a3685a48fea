/*
 * Ties a shape component to the physics world and answers queries about that one shape. Enabling
 * registers it with the current engine's world; disabling or destroying it unregisters it if it is
 * still in one. Queries rebuild the world-space shape from the transform on each call, so they
 * follow the latest pose, then pick the sphere or box routine by kind. Change tracking is separate
 * and compares against a stored snapshot.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {
std::uint32_t g_nextSerial = 1;
}  // namespace

Collider::Collider(ColliderKind kind) : _kind(kind), _serial(g_nextSerial++) {}

// The derived part is already gone here, so unregistering must not read the box's Size or the
// sphere's Radius.
Collider::~Collider() {
  if (_world) _world->Unregister(*this);
}

int Collider::Layer() const { return GetGameObject().Layer(); }

void Collider::OnEnable() {
  // Already in a world: a second enable must not register it twice.
  if (_world) return;
  if (!Engine::HasCurrent()) {
    Log::Error("Collider on '" + GetGameObject().Name() + "': no Engine, so no physics world to join");
    return;
  }
  Engine::Current().Physics().Register(*this);
}

void Collider::OnDisable() {
  if (_world) _world->Unregister(*this);
}

bool Collider::TakeChanges() {
  ShapeState now{IsTrigger, Layer(), Center, Vec3(0.f)};
  if (_kind == ColliderKind::Box)
    now.size = static_cast<const BoxCollider*>(this)->Size;
  else
    now.size.x = static_cast<const SphereCollider*>(this)->Radius;
  // Both checks run before they are combined, so a move cannot leave an old snapshot behind that
  // reports the same change again. The snapshot starts at layer -1, so the first call reports a
  // change for any real layer.
  const bool moved = GetTransform().TakeMoved();
  const bool changed = now != _seen;
  _seen = now;
  return moved || changed;
}

SphereShape Collider::WorldSphere() const {
  const Transform& t = GetTransform();
  const Vec3 s = glm::abs(t.LossyScale());
  const float radius = _kind == ColliderKind::Sphere ? static_cast<const SphereCollider*>(this)->Radius : 0.f;
  // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // -3, 2) becomes 1.5.
  return {t.TransformPoint(Center), std::abs(radius) * std::max({s.x, s.y, s.z})};
}

BoxShape Collider::WorldBox() const {
  const Transform& t = GetTransform();
  const Vec3 size = _kind == ColliderKind::Box ? static_cast<const BoxCollider*>(this)->Size : Vec3(0.f);
  BoxShape b;
  b.Center = t.TransformPoint(Center);
  const glm::mat3 r = glm::mat3_cast(t.Rotation());
  for (int i = 0; i < 3; ++i) b.Axes[i] = r[i];
  // The absolute value keeps half sizes positive under mirroring: size 2 at scale -3 gives 3.
  b.Half = glm::abs(size * t.LossyScale()) * 0.5f;
  return b;
}

Bounds Collider::GetBounds() const {
  return _kind == ColliderKind::Sphere ? shapes::BoundsOf(WorldSphere()) : shapes::BoundsOf(WorldBox());
}

Vec3 Collider::ClosestPoint(const Vec3& p) const {
  return _kind == ColliderKind::Sphere ? shapes::ClosestPoint(WorldSphere(), p)
                                       : shapes::ClosestPoint(WorldBox(), p);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  const std::optional<RayContact> c = _kind == ColliderKind::Sphere
                                          ? shapes::Raycast(WorldSphere(), ray, maxDistance)
                                          : shapes::Raycast(WorldBox(), ray, maxDistance);
  if (!c) return std::nullopt;
  return RaycastHit{const_cast<Collider*>(this), c->Point, c->Normal, c->Distance};
}

bool Collider::Overlaps(const Collider& other) const {
  const bool aSphere = _kind == ColliderKind::Sphere;
  const bool bSphere = other._kind == ColliderKind::Sphere;
  if (aSphere && bSphere) return shapes::Overlap(WorldSphere(), other.WorldSphere());
  if (aSphere) return shapes::Overlap(WorldSphere(), other.WorldBox());
  // Overlap is symmetric, so the operands are swapped to put the sphere first.
  if (bSphere) return shapes::Overlap(other.WorldSphere(), WorldBox());
  return shapes::Overlap(WorldBox(), other.WorldBox());
}

}  // namespace eng
