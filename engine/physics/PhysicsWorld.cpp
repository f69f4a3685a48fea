#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {
std::uint64_t PairKey(std::uint32_t older, std::uint32_t newer) {
  return (std::uint64_t{older} << 32) | newer;
}

bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < Layers::kCount) return true;
  Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31");
  return false;
}
}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
  // Anything still here outlives us; let it forget us.
  for (Collider* c : _colliders) c->_world = nullptr;
  for (Rigidbody* b : _bodies) b->_world = nullptr;
}

void PhysicsWorld::Register(Collider& c) {
  c._world = this;
  c._slot = static_cast<int>(_colliders.size());
  _colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
  const auto slot = static_cast<std::size_t>(c._slot);
  _colliders[slot] = _colliders.back();
  _colliders[slot]->_slot = c._slot;
  _colliders.pop_back();
  c._world = nullptr;
  c._slot = -1;
  // Leaving drops the pairs without exit events.
  std::erase_if(_pairs, [&c](const Pair& p) { return p.a == &c || p.b == &c; });
}

void PhysicsWorld::Register(Rigidbody& body) {
  body._world = this;
  body._slot = static_cast<int>(_bodies.size());
  _bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  const auto slot = static_cast<std::size_t>(body._slot);
  _bodies[slot] = _bodies.back();
  _bodies[slot]->_slot = body._slot;
  _bodies.pop_back();
  body._world = nullptr;
  body._slot = -1;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
  const auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
  if (ignore) {
    _ignore[a] |= 1u << layerB;
    _ignore[b] |= 1u << layerA;
  } else {
    _ignore[a] &= ~(1u << layerB);
    _ignore[b] &= ~(1u << layerA);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision"))
    return false;
  return Ignores(layerA, layerB);
}

void PhysicsWorld::Step(float stepSeconds) {
  if (_delivering) {
    Log::Error("PhysicsWorld::Step called from a trigger handler; the step is skipped");
    return;
  }
  MoveBodies(stepSeconds);
  TriggerPass();
}

void PhysicsWorld::MoveBodies(float stepSeconds) {
  for (Rigidbody* body : _bodies) {
    if (body->IsKinematic) continue;
    if (body->UseGravity) body->Velocity += _gravity * stepSeconds;
    Transform& t = body->GetTransform();
    t.SetPosition(t.Position() + body->Velocity * stepSeconds);
  }
}

void PhysicsWorld::BuildProxies() {
  _proxies.clear();
  _boxes.clear();
  for (Collider* c : _colliders) {
    Proxy p{c, c->Serial(), c->Layer(), c->IsTrigger, c->Kind() == ColliderKind::Sphere, {}, {}};
    if (p.sphere) {
      p.s = c->WorldSphere();
      _boxes.push_back(shapes::BoundsOf(p.s));
    } else {
      p.b = c->WorldBox();
      _boxes.push_back(shapes::BoundsOf(p.b));
    }
    _proxies.push_back(p);
  }
}

void PhysicsWorld::CollectPairs(BroadPhaseMode mode, std::vector<Pair>& out) {
  out.clear();
  BuildProxies();
  _candidates.clear();
  if (mode == BroadPhaseMode::SpatialHash)
    _hash.FindPairs(_boxes, _candidates);
  else
    FindPairsBruteForce(_boxes, _candidates);

  for (const IndexPair& ip : _candidates) {
    const Proxy* p = &_proxies[static_cast<std::size_t>(ip.A)];
    const Proxy* q = &_proxies[static_cast<std::size_t>(ip.B)];
    if (!p->trigger && !q->trigger) continue;
    if (Ignores(p->layer, q->layer)) continue;
    if (q->sphere && !p->sphere) std::swap(p, q);  // sphere first when mixed
    const bool touching = p->sphere ? (q->sphere ? shapes::Overlap(p->s, q->s) : shapes::Overlap(p->s, q->b))
                                    : shapes::Overlap(p->b, q->b);
    if (!touching) continue;
    if (p->serial > q->serial) std::swap(p, q);
    out.push_back({PairKey(p->serial, q->serial), p->collider, q->collider});
  }
  std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::FindTriggerPairs(BroadPhaseMode mode) {
  std::vector<Pair> pairs;
  CollectPairs(mode, pairs);
  std::vector<std::pair<Collider*, Collider*>> out;
  out.reserve(pairs.size());
  for (const Pair& p : pairs) out.emplace_back(p.a, p.b);
  return out;
}

void PhysicsWorld::TriggerPass() {
  CollectPairs(_mode, _current);

  // Both lists are sorted by key: one merge finds what left and what arrived.
  _events.clear();
  _enters.clear();
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _current.size()) {
    if (j == _current.size() || (i < _pairs.size() && _pairs[i].key < _current[j].key)) {
      _events.push_back({false, _pairs[i].a, _pairs[i].b});
      ++i;
    } else if (i == _pairs.size() || _current[j].key < _pairs[i].key) {
      _enters.push_back({true, _current[j].a, _current[j].b});
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  _events.insert(_events.end(), _enters.begin(), _enters.end());
  // The new set is in place before any handler runs, so a collider a handler
  // disables leaves it like any other.
  std::swap(_pairs, _current);
  if (_events.empty()) return;

  _delivering = true;
  for (const PendingEvent& e : _events) Deliver(e);
  _delivering = false;
}

bool PhysicsWorld::Live(const Ref<Collider>& c) const {
  const Collider* p = c.Get();
  return p && p->_world == this;
}

void PhysicsWorld::Deliver(const PendingEvent& e) {
  DeliverTo(e.a, e.b, e.enter);
  DeliverTo(e.b, e.a, e.enter);
}

void PhysicsWorld::DeliverTo(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  if (!Live(self) || !Live(other)) return;
  // Handlers may add or remove components; walk a snapshot.
  _targets.clear();
  for (const auto& c : self->GetGameObject().Components()) _targets.emplace_back(c.get());
  for (const Ref<Component>& target : _targets) {
    if (!Live(self) || !Live(other)) return;
    Component* c = target.Get();
    if (!c || c->IsDestroyed() || !c->Awoken()) continue;
    if (enter)
      c->OnTriggerEnter(*other);
    else
      c->OnTriggerExit(*other);
  }
}

}  // namespace eng
