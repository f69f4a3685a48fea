// The engine's physics: the registered colliders and bodies, the layer
// collision matrix, the queries, and a step the engine runs once per physics
// step (after that step's FixedUpdate and physics-step routines).
//
// A step first moves the non-kinematic bodies, then runs the trigger pass:
// every pair with at least one trigger, both registered, on layers that do not
// ignore each other, whose shapes overlap. New pairs raise OnTriggerEnter and
// gone pairs OnTriggerExit, on every awake component of both objects (disabled
// components too, as triggers report about the object). Within a step exits go
// before enters; pairs are ordered by the colliders' creation serials, and
// within a pair the older collider's object hears first. Events are gathered
// first and delivered after the pass; each call first checks that both
// colliders are still registered, so handlers may destroy or disable freely.
// A collider that is disabled, deactivated or destroyed leaves its pairs
// silently: no exit is raised, and if it comes back still overlapping it
// enters again.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace eng {

class Collider;
class Component;
class Rigidbody;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Moves the bodies by `stepSeconds`, then runs the trigger pass.
  void Step(float stepSeconds);

  // Queries see registered colliders on `mask`; triggers unless told to ignore them.
  // A ray that starts inside a shape hits it at distance 0 (see shapes::Raycast).
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  // Colliders touching the sphere, in creation order.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;

  // Layer collision matrix: ignored layer pairs raise no trigger events.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  const Vec3& Gravity() const { return _gravity; }
  void SetGravity(const Vec3& g) { _gravity = g; }

  // The trigger pass uses the hash; the brute-force pass is the reference.
  void SetBroadPhase(BroadPhaseMode mode) { _mode = mode; }
  BroadPhaseMode GetBroadPhase() const { return _mode; }
  // Pairs that would be touching if a pass ran now, older collider first,
  // sorted; no events. For tools, tests and benchmarks.
  std::vector<std::pair<Collider*, Collider*>> FindTriggerPairs(BroadPhaseMode mode);

  std::size_t ColliderCount() const { return _colliders.size(); }
  // Pairs touching as of the last pass (less those that left silently).
  std::size_t TouchingPairCount() const { return _pairs.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  // A collider's state frozen for one pass.
  struct Proxy {
    Collider* collider;
    std::uint32_t serial;
    int layer;
    bool trigger;
    bool sphere;
    SphereShape s;
    BoxShape b;
  };
  struct Pair {
    std::uint64_t key;  // older serial high, newer low
    Collider* a;        // older
    Collider* b;
  };
  struct PendingEvent {
    bool enter;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  void MoveBodies(float stepSeconds);
  static Proxy MakeProxy(Collider& c);
  static Bounds BoundsOf(const Proxy& p);
  void BuildProxies();
  // The pair's narrow phase: a trigger among them, layers that meet, shapes that overlap.
  bool Touching(const Proxy& p, const Proxy& q) const;
  void CollectPairs(BroadPhaseMode mode, std::vector<Pair>& out);
  // The pairs now when only the colliders in _changed moved or changed since the last pass.
  void UpdatePairs(std::vector<Pair>& out);
  void TriggerPass();
  // Which colliders moved or changed since the last look, into _changed; whether any did.
  bool TakeChanges();
  // Up to one collider in this many changed: the pass re-pairs only those.
  static constexpr std::size_t kIncrementalShare = 8;
  void Deliver(const PendingEvent& e);
  void DeliverTo(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);
  // The collider while it still takes part in this world, else null.
  Collider* Live(const Ref<Collider>& c) const;
  bool Ignores(int layerA, int layerB) const {
    return (_ignore[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
  }

  std::vector<Collider*> _colliders;  // in serial order
  std::vector<Rigidbody*> _bodies;
  std::array<std::uint32_t, 32> _ignore{};  // bit b of row a: layers a and b ignore each other
  Vec3 _gravity{0.f, -9.81f, 0.f};
  BroadPhaseMode _mode = BroadPhaseMode::SpatialHash;

  std::vector<Pair> _pairs;  // touching as of the last pass, sorted by key
  // Scratch, kept between passes to spare allocations.
  std::vector<Proxy> _proxies;
  std::vector<Bounds> _boxes;
  std::vector<PairTag> _tags;
  std::vector<IndexPair> _candidates;
  std::vector<IndexPair> _byNewer;
  std::vector<std::size_t> _groupStart;
  std::vector<Pair> _current;
  std::vector<PendingEvent> _events;
  std::vector<PendingEvent> _enters;
  std::vector<Ref<Component>> _targets;
  std::vector<std::size_t> _changed;  // indices into _colliders
  std::vector<bool> _isChanged;
  SpatialHash _hash;
  bool _delivering = false;
  // Set by whatever changes the pairs a pass would find without a collider
  // noticing: joins, leaves, the layer matrix.
  bool _membershipChanged = true;
};

}  // namespace eng
