// Position, rotation and scale of a game object, relative to its parent.
// World values are derived and cached; changing a transform marks its subtree.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_owner; }

  // Local values, relative to the parent.
  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  Vec3 LocalEulerAngles() const;
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& degrees);

  // World values.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  Vec3 LossyScale() const;
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& degrees);
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 Forward() const { return Rotation() * Vectors::Forward; }
  Vec3 Right() const { return Rotation() * Vectors::Right; }
  Vec3 Up() const { return Rotation() * Vectors::Up; }

  const Mat4& LocalToWorldMatrix() const;
  Mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
  Vec3 TransformVector(const Vec3& local) const;

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  // Turns forward towards a world point, keeping `up` as close as it can.
  void LookAt(const Vec3& worldPoint, const Vec3& up = Vectors::Up);
  void LookAt(const Transform& target, const Vec3& up = Vectors::Up) { LookAt(target.Position(), up); }

  // True once after its world values may have changed (its own change or an
  // ancestor's; true at first). For one watcher only: the trigger pass.
  bool TakeMoved();

  // Hierarchy.
  Transform* Parent() const { return _parent; }
  Transform& Root();
  // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // Child by name, or by path "a/b/c" through the children.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();

  GameObject* _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vec3 _localPosition{0.f};
  Quat _localRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 _localScale{1.f};
  mutable Mat4 _world{1.f};
  mutable Quat _worldRotation{1.f, 0.f, 0.f, 0.f};
  mutable bool _dirty = false;
  bool _moved = true;
};

}  // namespace eng
