/*
 * Keeps an object's active state, scene and component list in step with its place in the transform
 * tree, and tells the world of changes. SetActive and OnParentChanged both end in
 * RefreshActiveInHierarchy, which recomputes the effective flag and carries a change down to the
 * children.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : _world(&world), _scene(scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsGone(const Component& c) { return c._destroyed; }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject '" + _name + "': layer " + std::to_string(layer) +
               " is outside 0..31; the layer is left unchanged");
    return;
  }
  _layer = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t usedPhases) {
  Component& c = *component;
  c._gameObject = this;
  c._phases = usedPhases;
  // Stored before Register, so whatever that sets off can already find the component through
  // GetComponent.
  _components.push_back(std::move(component));
  _world->Register(c);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.Parent();
  const bool now = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
  // No change here means none below, so the walk stops: a child switched off itself shields its
  // subtree.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  const Ref<GameObject> self(this);
  if (now)
    _world->Activated(*this);
  else
    _world->Deactivated(*this);
  // The hooks may have destroyed this object, after which no member may be touched.
  if (!self) return;
  // Hooks may re-parent or destroy children; walk a snapshot.
  std::vector<Ref<GameObject>> children;
  for (Transform* c : _transform.Children()) children.emplace_back(&c->GetGameObject());
  for (auto& ref : children)
    if (GameObject* child = ref.Get(); child && child->_transform.Parent() == &_transform)
      child->RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  if (Transform* parent = _transform.Parent()) {
    Scene* scene = parent->GetGameObject()._scene;
    if (scene != _scene) {
      // Children follow their parent into its scene.
      std::vector<GameObject*> stack{this};
      while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->_scene = scene;
        for (Transform* c : go->_transform.Children()) stack.push_back(&c->GetGameObject());
      }
    }
  }
  // Comes after the scene change, so hooks run with the new scene in place. An object that loses
  // its parent keeps its scene.
  RefreshActiveInHierarchy();
}

int GameObject::RootIndex() const {
  int index = 0;
  for (GameObject* root : _world->RootObjects(_scene)) {
    if (root == this) return index;
    ++index;
  }
  return -1;
}

}  // namespace eng
