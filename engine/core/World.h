// Owns every game object and drives the component hooks. One per Engine.
// Structural changes are safe while hooks run: new components wait for their
// Start, destroyed ones leave empty slots that are compacted after the frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

class Component;
class Scene;
class RoutineScheduler;

class World {
 public:
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();
  void MakeCurrent();

  GameObject* Create(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* obj);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* obj);
  void DestroyImmediate(Component* component);
  // Removes every object of `scene` (or all objects when null) at once.
  void DestroyScene(const Scene* scene);

  void SetActiveScene(Scene* scene) { _activeScene = scene; }
  Scene* ActiveScene() const { return _activeScene; }
  void SetRoutines(RoutineScheduler* routines) { _routines = routines; }

  // Frame passes, called by Engine::Tick in order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyQueue();
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> RootObjects(const Scene* scene) const;
  std::size_t ObjectCount() const { return _liveObjects; }
  std::size_t ComponentCount() const { return _liveComponents; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _components)
      if (auto* t = dynamic_cast<T*>(c);
          t && !c->_destroyed && (includeInactive || c->GetGameObject().ActiveInHierarchy()))
        return t;
    return nullptr;
  }

  // While a scope is open, Awake and OnEnable wait, so a template can wire its
  // components' fields before any of them wakes up (as a loaded scene does).
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  bool Building() const { return _buildDepth > 0; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& c);
  void Activated(GameObject& go);
  void Deactivated(GameObject& go);
  void Wake(Component& c);
  void Disable(Component& c);
  // OnDisable and no routines left; then marked destroyed with OnDestroy.
  void Quiet(Component& c);
  void Retire(Component& c);
  void SetComponentEnabled(Component& c, bool enabled);
  void Dying(GameObject& go);
  void Delete(GameObject& go);
  void Compact();
  template <class Fn>
  void ForEachRunnable(FramePhase phase, Fn&& fn);
  void Unlist(Component& c);
  void QueueStart(Component& c);
  void Unpark(Component& c);

  std::vector<std::unique_ptr<GameObject>> _objects;  // null slots until compacted
  std::vector<Component*> _components;                // creation order
  // Per frame phase, in creation order, only the components whose type overrides that hook.
  std::array<std::vector<Component*>, kFramePhaseCount> _phaseLists;
  std::vector<ObjectId> _destroyQueue;
  std::vector<ObjectId> _deferred;
  struct PendingStart {
    std::uint64_t order;
    ObjectId id;
  };
  // Not started yet, in creation order. Those on inactive objects are parked
  // off the list (Component::_startParked) and rejoin it in order when activated.
  std::vector<PendingStart> _startPending;
  // While RunStarts walks the list: the entry it is at and how many it kept.
  std::size_t _startAt = 0;
  std::size_t _startKept = 0;
  std::uint64_t _startAtOrder = 0;
  bool _startWalking = false;
  std::uint64_t _nextOrder = 0;
  std::size_t _liveObjects = 0;
  std::size_t _liveComponents = 0;
  int _buildDepth = 0;
  int _iterating = 0;
  bool _needsCompact = false;
  // The lists are swept of empty slots once at least one entry in this many is one.
  static constexpr std::size_t kCompactShare = 8;
  Scene* _activeScene = nullptr;
  RoutineScheduler* _routines = nullptr;
};

// RAII form of BeginBuild/EndBuild.
class BuildScope {
 public:
  BuildScope() : _world(World::Current()) { _world.BeginBuild(); }
  ~BuildScope() { _world.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  World& _world;
};

// Shorthands on the current world.
GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
void Destroy(GameObject* obj);
void Destroy(Component* component);
void DestroyImmediate(GameObject* obj);
void DestroyImmediate(Component* component);
GameObject* FindGameObject(std::string_view name);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace eng
