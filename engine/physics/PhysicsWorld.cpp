#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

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

// Kept in serial order, so list order is creation order everywhere after.
void PhysicsWorld::Register(Collider& c) {
  c._world = this;
  const auto at =
      std::lower_bound(_colliders.begin(), _colliders.end(), c.Serial(),
                       [](const Collider* x, std::uint32_t serial) { return x->Serial() < serial; });
  _colliders.insert(at, &c);
  _membershipChanged = true;
}

void PhysicsWorld::Unregister(Collider& c) {
  const auto at =
      std::lower_bound(_colliders.begin(), _colliders.end(), c.Serial(),
                       [](const Collider* x, std::uint32_t serial) { return x->Serial() < serial; });
  assert(at != _colliders.end() && *at == &c && "collider missing from its world");
  _colliders.erase(at);
  c._world = nullptr;
  _membershipChanged = true;
  // Leaving drops the pairs without exit events. Most leavers (spent shots)
  // touch nothing, and then the long list of lasting pairs is not walked.
  if (c._pairCount > 0)
    std::erase_if(_pairs, [&c](const Pair& p) {
      if (p.a != &c && p.b != &c) return false;
      --(p.a == &c ? p.b : p.a)->_pairCount;
      return true;
    });
  c._pairCount = 0;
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
  _membershipChanged = true;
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

PhysicsWorld::Proxy PhysicsWorld::MakeProxy(Collider& c) {
  Proxy p{&c, c.Serial(), c.Layer(), c.IsTrigger, c.Kind() == ColliderKind::Sphere, {}, {}};
  if (p.sphere)
    p.s = c.WorldSphere();
  else
    p.b = c.WorldBox();
  return p;
}

Bounds PhysicsWorld::BoundsOf(const Proxy& p) {
  return p.sphere ? shapes::BoundsOf(p.s) : shapes::BoundsOf(p.b);
}

void PhysicsWorld::BuildProxies() {
  _proxies.clear();
  _boxes.clear();
  _tags.clear();
  for (Collider* c : _colliders) {
    _proxies.push_back(MakeProxy(*c));
    _boxes.push_back(BoundsOf(_proxies.back()));
    const Proxy& p = _proxies.back();
    _tags.push_back({p.layer, ~_ignore[static_cast<std::size_t>(p.layer)], p.trigger});
  }
}

bool PhysicsWorld::Touching(const Proxy& p, const Proxy& q) const {
  if (!p.trigger && !q.trigger) return false;
  if (Ignores(p.layer, q.layer)) return false;
  if (p.sphere) return q.sphere ? shapes::Overlap(p.s, q.s) : shapes::Overlap(p.s, q.b);
  return q.sphere ? shapes::Overlap(q.s, p.b) : shapes::Overlap(p.b, q.b);
}

void PhysicsWorld::CollectPairs(BroadPhaseMode mode, std::vector<Pair>& out) {
  BuildProxies();
  _candidates.clear();
  if (mode == BroadPhaseMode::SpatialHash)
    _hash.FindPairs(_boxes, _tags, _candidates);
  else
    FindPairsBruteForce(_boxes, _candidates);

  // Narrow phase; `_touching` keeps what passes, in place of the candidates.
  std::size_t kept = 0;
  for (const IndexPair& ip : _candidates)
    if (Touching(_proxies[static_cast<std::size_t>(ip.A)], _proxies[static_cast<std::size_t>(ip.B)]))
      _candidates[kept++] = ip;
  _candidates.resize(kept);

  // Proxies are in serial order, so index order is key order: two stable
  // counting sorts, by the newer index and then by the older, put the pairs in
  // key order whatever order the broad phase found them in.
  const std::size_t n = _proxies.size();
  auto countBy = [&](auto index) {
    _groupStart.assign(n + 1, 0);
    for (const IndexPair& ip : _candidates) ++_groupStart[index(ip) + 1];
    for (std::size_t i = 0; i < n; ++i) _groupStart[i + 1] += _groupStart[i];
  };
  const auto newer = [](const IndexPair& ip) { return static_cast<std::size_t>(ip.B); };
  const auto older = [](const IndexPair& ip) { return static_cast<std::size_t>(ip.A); };
  countBy(newer);
  _byNewer.resize(kept);
  for (const IndexPair& ip : _candidates) _byNewer[_groupStart[newer(ip)]++] = ip;
  std::swap(_candidates, _byNewer);
  countBy(older);
  out.resize(kept);
  for (const IndexPair& ip : _candidates) {
    const Proxy& p = _proxies[older(ip)];
    const Proxy& q = _proxies[newer(ip)];
    out[_groupStart[older(ip)]++] = {PairKey(p.serial, q.serial), p.collider, q.collider};
  }
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::FindTriggerPairs(BroadPhaseMode mode) {
  std::vector<Pair> pairs;
  CollectPairs(mode, pairs);
  std::vector<std::pair<Collider*, Collider*>> out;
  out.reserve(pairs.size());
  for (const Pair& p : pairs) out.emplace_back(p.a, p.b);
  return out;
}

bool PhysicsWorld::TakeChanges() {
  _changed.clear();
  for (std::size_t i = 0; i < _colliders.size(); ++i)  // every one: each forgets what it told
    if (_colliders[i]->TakeChanges()) _changed.push_back(i);
  return !_changed.empty();
}

void PhysicsWorld::UpdatePairs(std::vector<Pair>& out) {
  // The proxies are last pass's, one per collider in the same order: only the changed ones move.
  _isChanged.assign(_colliders.size(), false);
  for (const std::size_t i : _changed) {
    _isChanged[i] = true;
    _proxies[i] = MakeProxy(*_colliders[i]);
    _boxes[i] = BoundsOf(_proxies[i]);
  }
  auto changed = [this](const Collider* c) {
    return std::any_of(_changed.begin(), _changed.end(), [&](std::size_t i) { return _colliders[i] == c; });
  };
  out.clear();
  for (const Pair& p : _pairs)
    if (!changed(p.a) && !changed(p.b)) out.push_back(p);
  // Each changed collider against every other, a pair of changed ones once; the same box
  // test as the broad phase, then the same narrow phase.
  for (const std::size_t i : _changed)
    for (std::size_t j = 0; j < _proxies.size(); ++j) {
      if (j == i || (_isChanged[j] && j < i) || !_boxes[i].Intersects(_boxes[j])) continue;
      const std::size_t older = std::min(i, j), newer = std::max(i, j);
      const Proxy& p = _proxies[older];
      const Proxy& q = _proxies[newer];
      if (Touching(p, q)) out.push_back({PairKey(p.serial, q.serial), p.collider, q.collider});
    }
  std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld::TriggerPass() {
  // Joins, leaves and the layer matrix can change any pair; so can many colliders moving at once.
  const bool whole = _membershipChanged || _proxies.size() != _colliders.size();
  _membershipChanged = false;
  if (!TakeChanges() && !whole) return;
  if (whole || _changed.size() * kIncrementalShare > _colliders.size())
    CollectPairs(_mode, _current);
  else
    UpdatePairs(_current);

  // Both lists are sorted by key: one merge finds what left and what arrived.
  _events.clear();
  _enters.clear();
  std::size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _current.size()) {
    if (j == _current.size() || (i < _pairs.size() && _pairs[i].key < _current[j].key)) {
      _events.push_back({false, _pairs[i].a, _pairs[i].b});
      --_pairs[i].a->_pairCount;
      --_pairs[i].b->_pairCount;
      ++i;
    } else if (i == _pairs.size() || _current[j].key < _pairs[i].key) {
      _enters.push_back({true, _current[j].a, _current[j].b});
      ++_current[j].a->_pairCount;
      ++_current[j].b->_pairCount;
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

Collider* PhysicsWorld::Live(const Ref<Collider>& c) const {
  Collider* p = c.Get();
  return p && p->_world == this ? p : nullptr;
}

void PhysicsWorld::Deliver(const PendingEvent& e) {
  DeliverTo(e.a, e.b, e.enter);
  DeliverTo(e.b, e.a, e.enter);
}

void PhysicsWorld::DeliverTo(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  Collider* me = Live(self);
  if (!me || !Live(other)) return;
  // Handlers may add or remove components; walk a snapshot of those that listen.
  _targets.clear();
  for (const auto& c : me->GetGameObject().Components())
    if (c->HearsTriggers()) _targets.emplace_back(c.get());
  for (const Ref<Component>& target : _targets) {
    Collider* them = Live(other);
    if (!Live(self) || !them) return;
    Component* c = target.Get();
    if (!c || c->IsDestroyed() || !c->Awoken()) continue;
    if (enter)
      c->OnTriggerEnter(*them);
    else
      c->OnTriggerExit(*them);
  }
}

}  // namespace eng
