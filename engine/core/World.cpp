/*
 * Runs the life of game objects and their components, from creation through the frame hooks to
 * destruction. Register lists a component and wakes it or defers it to EndBuild; RunStarts later
 * calls Start, and only then do the ForEachRunnable passes reach it. Destroy just queues an id,
 * and FlushDestroyQueue runs the hooks, frees the object and leaves empty slots for Compact. Hooks
 * can change the world while it is walked, so those walks hold ids, Refs or indexes, and each
 * _slot must match its owner's place in the list.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {
namespace {
World* g_current = nullptr;

// The components of an object as ids: hooks may add or destroy components while we walk.
std::vector<ObjectId> ComponentIds(const GameObject& go) {
  std::vector<ObjectId> ids;
  ids.reserve(go.Components().size());
  for (const auto& c : go.Components()) ids.push_back(c->Id());
  return ids;
}

// The cast checks no type, so pass only ids taken from components, and test the result for null.
Component* LiveComponent(ObjectId id) { return static_cast<Component*>(Object::Find(id)); }

// Counts an iteration in progress so destroyed slots are compacted only after it.
struct IterationGuard {
  // A count rather than a flag, because a hook can start a walk inside another: 1 goes to 2 and
  // back to 1, and the outer walk still counts.
  int& depth;
  explicit IterationGuard(int& d) : depth(d) { ++depth; }
  ~IterationGuard() { --depth; }
};
}  // namespace

World& World::Current() {
  assert(g_current && "no World: create an eng::Engine first");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }
void World::MakeCurrent() { g_current = this; }

World::~World() {
  // Runs while g_current is still set, so the last OnDisable and OnDestroy hooks can still call
  // World::Current.
  DestroyScene(nullptr);
  if (g_current == this) g_current = nullptr;
}

GameObject* World::Create(std::string name, Transform* parent) {
  // A child joins its parent's scene even when another scene is active.
  Scene* scene = parent ? parent->GetGameObject().GetScene() : _activeScene;
  auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
  GameObject* go = owned.get();
  go->_slot = static_cast<int>(_objects.size());
  _objects.push_back(std::move(owned));
  ++_liveObjects;
  // With false the local values stay as they are, so the new object sits at its parent's origin.
  if (parent) go->GetTransform().SetParent(parent, false);
  return go;
}

void World::Register(Component& c) {
  c._slot = static_cast<int>(_components.size());
  // Orders only grow and are not reused, while Compact rewrites slots; _startPending is sorted by
  // them.
  c._order = _nextOrder++;
  _components.push_back(&c);
  for (int p = 0; p < kFramePhaseCount; ++p) {
    if (!(c._phases & FramePhaseBit(static_cast<FramePhase>(p)))) continue;
    auto& list = _phaseLists[static_cast<std::size_t>(p)];
    c._phaseSlot[static_cast<std::size_t>(p)] = static_cast<int>(list.size());
    list.push_back(&c);
  }
  ++_liveComponents;
  if (!c.GetGameObject().ActiveInHierarchy()) {
    c._startParked = true;
    return;
  }
  // Must come before Wake: Awake may register more components, and their higher orders have to
  // land after this one for the binary searches in Unpark.
  _startPending.push_back({c._order, c.Id()});
  if (_buildDepth > 0)
    _deferred.push_back(c.Id());
  else
    Wake(c);
}

void World::Unpark(Component& c) {
  c._startParked = false;
  const PendingStart entry{c._order, c.Id()};
  const auto before = [](const PendingStart& e, std::uint64_t order) { return e.order < order; };
  auto& list = _startPending;
  using Diff = std::ptrdiff_t;
  if (!_startWalking) {
    list.insert(std::lower_bound(list.begin(), list.end(), c._order, before), entry);
    return;
  }
  // Mid-walk, exactly where a component that never left the list would stand:
  // still ahead of the walk when made after the one starting now, else among
  // those kept for the next pass.
  if (c._order > _startAtOrder) {
    // Say the orders are 2, 5, 9 with 2 kept and 5 starting. Order 7 goes in before 9 and starts
    // in this pass.
    const auto from = list.begin() + static_cast<Diff>(std::min(_startAt + 1, list.size()));
    list.insert(std::lower_bound(from, list.end(), c._order, before), entry);
  } else {
    const auto kept = list.begin() + static_cast<Diff>(std::min(_startKept, list.size()));
    // In the same list, order 3 goes in right after the kept 2, and waits for the next pass.
    list.insert(std::lower_bound(list.begin(), kept, c._order, before), entry);
    ++_startKept;
    // The insert pushed the current entry up by one; without this step the walk would meet it
    // again and call Start twice.
    ++_startAt;
  }
}

void World::Wake(Component& c) {
  const Ref<Component> alive(&c);
  if (!c._awoken) {
    // Set before the hook, so a nested Wake from inside Awake cannot run it again.
    c._awoken = true;
    c.Awake();
  }
  // Awake may have destroyed, disabled or deactivated the component, so everything is tested
  // again. A second Wake does nothing, which makes it harmless to defer a component twice.
  if (alive && c._enabled && !c._enableCalled && !c._destroyed && c.GetGameObject().ActiveInHierarchy()) {
    c._enableCalled = true;
    c.OnEnable();
  }
}

void World::Disable(Component& c) {
  // Pairs the hooks: OnDisable runs only after an OnEnable.
  if (!c._enableCalled) return;
  c._enableCalled = false;
  c.OnDisable();
}

void World::EndBuild() {
  assert(_buildDepth > 0 && "EndBuild without BeginBuild");
  if (--_buildDepth > 0) return;
  // Wakes may build more objects; they join the end of the list.
  for (std::size_t i = 0; i < _deferred.size(); ++i) {
    // Components destroyed during the build no longer resolve. Those on inactive objects are
    // skipped, and Activated wakes them later.
    Component* c = LiveComponent(_deferred[i]);
    if (c && !c->_destroyed && c->GetGameObject().ActiveInHierarchy()) Wake(*c);
  }
  _deferred.clear();
}

void World::Activated(GameObject& go) {
  for (ObjectId id : ComponentIds(go)) {
    Component* c = LiveComponent(id);
    // A hook may deactivate the object halfway. If it destroys the object, the ids stop resolving,
    // and the null test comes before go is touched.
    if (!c || c->_destroyed || !go.ActiveInHierarchy()) continue;
    if (c->_startParked) Unpark(*c);
    if (_buildDepth > 0)
      _deferred.push_back(id);
    else
      Wake(*c);
  }
}

void World::Deactivated(GameObject& go) {
  for (ObjectId id : ComponentIds(go))
    if (Component* c = LiveComponent(id)) Quiet(*c);
}

void World::Quiet(Component& c) {
  if (_routines) _routines->StopAll(c);
  Disable(c);
  // OnDisable may have started one while the object was still active.
  if (_routines) _routines->StopAll(c);
}

void World::Retire(Component& c) {
  if (c._destroyed) return;
  c._destroyed = true;  // from here the scheduler refuses new routines for it
  // A component that never woke gets no OnDestroy.
  if (c._awoken) c.OnDestroy();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  // Stored even on an inactive object, since Wake reads it on activation.
  c._enabled = enabled;
  if (!c.GetGameObject().ActiveInHierarchy() || c._destroyed) return;
  if (enabled) {
    if (_buildDepth > 0)
      _deferred.push_back(c.Id());
    else
      Wake(c);
  } else {
    Disable(c);
  }
}

template <class Fn>
void World::ForEachRunnable(FramePhase phase, Fn&& fn) {
  IterationGuard guard(_iterating);
  const auto& list = _phaseLists[static_cast<std::size_t>(phase)];
  // Taken once, so components added by a hook wait for the next pass. Indexing stays valid when
  // the list grows.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->_started || !c->_enabled || c->_destroyed || !c->_gameObject->_activeInHierarchy) continue;
    fn(*c);
  }
}

void World::RunStarts() {
  IterationGuard guard(_iterating);
  // Creation order; Start may make components, which join this same pass.
  // Those not ready (asleep, disabled) wait for a later pass; those on an
  // inactive object are parked until it is activated.
  _startWalking = true;
  _startKept = 0;
  for (_startAt = 0; _startAt < _startPending.size(); ++_startAt) {
    // A copy, because Start can grow the list and move its storage.
    const PendingStart entry = _startPending[_startAt];
    Component* c = LiveComponent(entry.id);
    if (!c || c->_destroyed) continue;
    if (!c->_gameObject->_activeInHierarchy) {
      c->_startParked = true;
      continue;
    }
    if (!c->_awoken || !c->_enabled) {
      // Kept entries slide to the front, never past the read position. With orders 1, 2, 3 and 2
      // disabled, 2 moves to index 0 and the final resize leaves one entry.
      _startPending[_startKept++] = entry;
      continue;
    }
    // Unpark compares against this during Start, so it must be set first.
    _startAtOrder = entry.order;
    c->_started = true;
    c->Start();
  }
  _startPending.resize(_startKept);
  _startWalking = false;
}

void World::RunFixedUpdate() {
  ForEachRunnable(FramePhase::Fixed, [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
  ForEachRunnable(FramePhase::Update, [](Component& c) { c.Update(); });
}
void World::RunLateUpdate() {
  ForEachRunnable(FramePhase::Late, [](Component& c) { c.LateUpdate(); });
}

void World::BroadcastPause(bool paused) {
  IterationGuard guard(_iterating);
  // The size is read on each step, so components added by a hook are told too. Disabled or
  // inactive ones also hear it if they have woken.
  for (std::size_t i = 0; i < _components.size(); ++i)
    if (Component* c = _components[i]; c && c->_awoken && !c->_destroyed) c->OnApplicationPause(paused);
}

void World::BroadcastQuit() {
  IterationGuard guard(_iterating);
  for (std::size_t i = 0; i < _components.size(); ++i)
    if (Component* c = _components[i]; c && c->_awoken && !c->_destroyed) c->OnApplicationQuit();
}

void World::Destroy(GameObject* obj) {
  if (!obj || obj->_destroyQueued) return;
  obj->_destroyQueued = true;
  // An id, not a pointer: if the object is destroyed before the flush, the lookup finds nothing.
  _destroyQueue.push_back(obj->Id());
}

void World::Destroy(Component* component) {
  if (!component || component->_destroyQueued) return;
  component->_destroyQueued = true;
  _destroyQueue.push_back(component->Id());
}

void World::FlushDestroyQueue() {
  // OnDestroy may queue more; they go in this same flush.
  for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
    Object* o = Object::Find(_destroyQueue[i]);
    // A null object fails both casts and is passed over.
    if (auto* go = dynamic_cast<GameObject*>(o))
      DestroyImmediate(go);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyImmediate(c);
  }
  _destroyQueue.clear();
  if (_iterating == 0) Compact();  // once per frame: empty slots from every destroy go here
}

// First pass of a destroy: every hook runs while the whole subtree still exists.
void World::Dying(GameObject& go) {
  const std::vector<ObjectId> ids = ComponentIds(go);
  for (ObjectId id : ids)
    if (Component* c = LiveComponent(id)) Quiet(*c);
  // A separate loop, so OnDestroy runs after every component in the snapshot has been disabled.
  for (ObjectId id : ids)
    if (Component* c = LiveComponent(id)) Retire(*c);
  // Refs, because a hook in one child may destroy another.
  std::vector<Ref<GameObject>> children;
  for (Transform* t : go._transform.Children()) children.emplace_back(&t->GetGameObject());
  for (auto& child : children)
    if (child) Dying(*child);
}

void World::Delete(GameObject& go) {
  // Children first, so every transform is gone before its parent.
  while (!go._transform._children.empty()) {
    Transform* child = go._transform._children.back();
    child->_parent = nullptr;
    go._transform._children.pop_back();
    Delete(child->GetGameObject());
  }
  // Must precede the clear, which frees the components whose slots are read here.
  for (auto& c : go._components) Unlist(*c);
  go._components.clear();
  --_liveObjects;
  _needsCompact = true;
  // Frees go itself, so nothing may use it afterwards.
  _objects[static_cast<std::size_t>(go._slot)].reset();
}

void World::Unlist(Component& c) {
  // Nulled rather than erased, so other slots and the indexes of running walks stay right. A
  // negative phase slot means the component is not in that list.
  _components[static_cast<std::size_t>(c._slot)] = nullptr;
  for (std::size_t p = 0; p < c._phaseSlot.size(); ++p)
    if (c._phaseSlot[p] >= 0) _phaseLists[p][static_cast<std::size_t>(c._phaseSlot[p])] = nullptr;
  --_liveComponents;
  _needsCompact = true;
}

void World::DestroyImmediate(GameObject* obj) {
  if (!obj) return;
  const Ref<GameObject> alive(obj);
  // Makes a Destroy call from a hook a no-op, and hides the object from Find.
  obj->_destroyQueued = true;
  Dying(*obj);
  if (!alive) return;  // a hook destroyed it already
  // Otherwise the parent would keep a pointer to a freed transform.
  obj->_transform.DetachFromParent();
  Delete(*obj);  // slots are compacted at the end of the frame
}

void World::DestroyImmediate(Component* component) {
  if (!component) return;
  const Ref<Component> alive(component);
  Quiet(*component);
  // Quiet and Retire both run hooks that may destroy the component, so each is followed by this
  // test.
  if (!alive) return;
  Retire(*component);
  if (!alive) return;
  GameObject& go = component->GetGameObject();
  Unlist(*component);
  std::erase_if(go._components, [component](const auto& c) { return c.get() == component; });
}

void World::DestroyScene(const Scene* scene) {
  {
    IterationGuard guard(_iterating);
    // Only roots are picked, since children go with them. Objects created by hooks land at the end
    // and are reached too.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
      GameObject* go = _objects[i].get();
      if (go && !go->_transform.Parent() && (!scene || go->_scene == scene)) DestroyImmediate(go);
    }
  }
  Compact();
  // Other scenes still need their entries, so the queues are emptied only when everything goes.
  if (!scene) {
    _destroyQueue.clear();
    _deferred.clear();
    _startPending.clear();
  }
}

void World::Compact() {
  if (!_needsCompact) return;
  // Every walk skips empty slots, so they may wait: a sweep touches every entry, and sweeping
  // after each frame's few destroys cost more than the holes do.
  const std::size_t holes = (_components.size() - _liveComponents) + (_objects.size() - _liveObjects);
  // With 1000 entries, 124 holes give 992 and wait; 125 give 1000 and are swept. _needsCompact
  // stays set while waiting.
  if (holes * kCompactShare < _components.size() + _objects.size()) return;
  _needsCompact = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < _components.size(); ++i)
    if (Component* c = _components[i]) {
      // Survivors keep their relative order, so the lists remain in creation order.
      c->_slot = static_cast<int>(out);
      _components[out++] = c;
    }
  _components.resize(out);
  for (std::size_t p = 0; p < _phaseLists.size(); ++p) {
    auto& list = _phaseLists[p];
    out = 0;
    for (Component* c : list)
      if (c) {
        c->_phaseSlot[p] = static_cast<int>(out);
        list[out++] = c;
      }
    list.resize(out);
  }
  out = 0;
  for (std::size_t i = 0; i < _objects.size(); ++i)
    if (_objects[i]) {
      _objects[i]->_slot = static_cast<int>(out);
      // With no hole before it, this moves a unique_ptr onto itself, which keeps its object.
      _objects[out++] = std::move(_objects[i]);
    }
  _objects.resize(out);
}

GameObject* World::Find(std::string_view name) const {
  // Slots follow creation order, so the oldest match wins.
  for (const auto& go : _objects)
    if (go && go->_activeInHierarchy && !go->_destroyQueued && go->_name == name) return go.get();
  return nullptr;
}

std::vector<GameObject*> World::RootObjects(const Scene* scene) const {
  std::vector<GameObject*> roots;
  for (const auto& go : _objects)
    if (go && !go->_transform.Parent() && go->_scene == scene) roots.push_back(go.get());
  return roots;
}

// These shorthands need a World made current first.
GameObject* CreateGameObject(std::string name, Transform* parent) {
  return World::Current().Create(std::move(name), parent);
}
void Destroy(GameObject* obj) { World::Current().Destroy(obj); }
void Destroy(Component* component) { World::Current().Destroy(component); }
void DestroyImmediate(GameObject* obj) { World::Current().DestroyImmediate(obj); }
void DestroyImmediate(Component* component) { World::Current().DestroyImmediate(component); }
GameObject* FindGameObject(std::string_view name) { return World::Current().Find(name); }

}  // namespace eng
