// Base of the shapes physics knows. A collider takes part in queries and the
// trigger pass while it is enabled and its object is active in the hierarchy;
// it lives on its object's layer (GameObject::Layer()).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace eng {

class PhysicsWorld;

enum class ColliderKind { Box, Sphere };

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger = false;
  Vec3 Center{0.f};  // shape centre in the object's local space

  ColliderKind Kind() const { return _kind; }
  int Layer() const;
  // Creation order; pairs and query results are ordered by it.
  std::uint32_t Serial() const { return _serial; }
  // True while the collider takes part in physics.
  bool Registered() const { return _world != nullptr; }

  // World-space box around the shape.
  Bounds GetBounds() const;
  // `p` itself when inside, else the nearest point on the real shape.
  Vec3 ClosestPoint(const Vec3& p) const;
  // This collider alone, whatever its layer or trigger flag.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
  // Exact shape overlap with another collider, now.
  bool Overlaps(const Collider& other) const;

  // The shape in world space now; use the one matching Kind().
  SphereShape WorldSphere() const;
  BoxShape WorldBox() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  explicit Collider(ColliderKind kind);

 private:
  friend class PhysicsWorld;

  // What the trigger pass reads besides the transform, as of its last look.
  struct ShapeState {
    bool trigger = false;
    int layer = -1;
    Vec3 center{0.f};
    Vec3 size{0.f};  // box size, or the radius in x
    bool operator==(const ShapeState&) const = default;
  };
  // True when the collider moved or its shape, trigger flag or layer changed since the last call.
  bool TakeChanges();

  ColliderKind _kind;
  ShapeState _seen;
  std::uint32_t _serial;
  std::uint32_t _pairCount = 0;  // touching pairs it is in, as the world keeps them
  PhysicsWorld* _world = nullptr;
};

}  // namespace eng
