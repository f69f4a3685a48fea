#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::MarkDirty() {
  // A dirty parent always has dirty children, so a dirty node ends the walk.
  if (_dirty) return;
  _dirty = true;
  _moved = true;  // a dirty transform is always a moved one (see TakeMoved)
  for (Transform* c : _children) c->MarkDirty();
}

const Mat4& Transform::LocalToWorldMatrix() const {
  if (_dirty) {
    const Mat4 local = glm::translate(Mat4(1.f), _localPosition) * glm::mat4_cast(_localRotation) *
                       glm::scale(Mat4(1.f), _localScale);
    if (_parent) {
      _world = _parent->LocalToWorldMatrix() * local;
      _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
    } else {
      _world = local;
      _worldRotation = _localRotation;
    }
    _dirty = false;
  }
  return _world;
}

bool Transform::TakeMoved() {
  const bool moved = _moved;
  _moved = false;
  // Clean now, so the next change to it or any ancestor walks down to it again.
  LocalToWorldMatrix();
  return moved;
}

void Transform::SetLocalPosition(const Vec3& p) {
  _localPosition = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  _localRotation = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  _localScale = s;
  MarkDirty();
}
Vec3 Transform::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

Vec3 Transform::Position() const { return Vec3(LocalToWorldMatrix()[3]); }
Quat Transform::Rotation() const {
  LocalToWorldMatrix();
  return _worldRotation;
}
Vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

Vec3 Transform::LossyScale() const {
  Vec3 s = _localScale;
  for (const Transform* p = _parent; p; p = p->_parent) s *= p->_localScale;
  return s;
}

void Transform::SetPosition(const Vec3& p) {
  if (_parent)
    SetLocalPosition(Vec3(glm::inverse(_parent->LocalToWorldMatrix()) * Vec4(p, 1.f)));
  else
    SetLocalPosition(p);
}

void Transform::SetRotation(const Quat& q) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}
void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorldMatrix() * Vec4(local, 1.f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(LocalToWorldMatrix()) * Vec4(world, 1.f));
}
Vec3 Transform::TransformVector(const Vec3& local) const {
  return Vec3(LocalToWorldMatrix() * Vec4(local, 0.f));
}

void Transform::Translate(const Vec3& delta, Space space) {
  if (space == Space::Self)
    SetPosition(Position() + Rotation() * delta);
  else
    SetPosition(Position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat r = Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * Rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
  const Vec3 dir = worldPoint - Position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, up));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Refuse cycles: a transform cannot go under its own subtree.
  for (Transform* p = parent; p; p = p->_parent) {
    assert(p != this && "SetParent: the new parent is inside this transform's own subtree");
    if (p == this) return;
  }
  const Vec3 worldPos = Position();
  const Quat worldRot = Rotation();
  const Vec3 worldScale = LossyScale();

  DetachFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  _dirty = false;  // re-mark the whole subtree under its new parent
  MarkDirty();

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.f);
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] == 0.f) parentScale[i] = 1.f;
    SetLocalScale(worldScale / parentScale);
  }
  _owner->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return _owner->RootIndex();
  const auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::find(s.begin(), s.end(), this));
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : _children) {
    if (c->_owner->Name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace eng
