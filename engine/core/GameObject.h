// A named object in a scene: a Transform, a layer, a tag, an active flag and
// its components. Create with eng::CreateGameObject; destroy with eng::Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;
class World;

// Owns its components and holds its Transform by value; the world and scene are plain pointers it
// does not own. The object's own flag and its effective state are kept apart, so a child of an
// inactive parent remembers whether it was switched on itself.
class GameObject final : public Object {
 public:
  GameObject(World& world, Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene* GetScene() const { return _scene; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool IsDestroyQueued() const { return _destroyQueued; }

  // Adds a component; Awake and OnEnable run now when the object is active
  // (later, at its first activation, when it is not).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // The used phases must be worked out here, where T is the concrete type; Attach sees only a
    // Component. The object keeps ownership, so the returned pointer must not be deleted.
    Attach(std::move(owned), UsedFramePhases<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // The dynamic_cast lets T be a base class as well as the exact type. The earliest added match
    // wins, and destroyed components still in the list are skipped.
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object hides its whole subtree, not just its own components, unless
    // includeInactive is set.
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Depth first: with children A and B, a match on a child of A is found before one on B itself.
    for (const Transform* child : _transform.Children())
      if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    // The recursion fills this one vector, so no lists are merged on the way up.
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents up to the root.
  template <class T>
  T* GetComponentInParent() const {
    // Unlike the search through children, this one does not look at the active flags.
    for (const Transform* t = &_transform; t; t = t->Parent())
      if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  World& GetWorld() const { return *_world; }

 private:
  friend class Transform;
  friend class World;
  friend class Component;

  // Defined in the .cpp because Component is only declared here, while the templates above need
  // its destroyed flag.
  static bool IsGone(const Component& c);
  void Attach(std::unique_ptr<Component> component, std::uint8_t usedPhases);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  int RootIndex() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const Transform* child : _transform.Children())
      child->GetGameObject().CollectInChildren<T>(out, includeInactive);
  }

  World* _world;
  Scene* _scene;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  // Cached: true when the own flag is set and the parent, if there is one, is active too.
  // RefreshActiveInHierarchy keeps it current.
  bool _activeInHierarchy = true;
  bool _destroyQueued = false;
  int _slot = -1;  // index in the world's object list
  Transform _transform;
  // Declared after the transform, so components are destroyed first, while the transform still
  // exists.
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace eng
