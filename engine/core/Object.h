// Base of everything a Ref can point at: game objects and components.
// Each live object has a slot in one registry; the slot's generation moves on
// when the object dies, so a stale handle reads as null instead of dangling.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return _id; }

  // The live object behind an id, or null when it is gone.
  static Object* Find(ObjectId id);
  static std::size_t LiveCount();

 private:
  ObjectId _id;
};

// Weak handle: reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const {
    if (_id.generation == 0) return nullptr;
    return static_cast<T*>(Object::Find(_id));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return _id == other._id; }
  bool operator==(const T* other) const { return Get() == other; }
  ObjectId Id() const { return _id; }
  void Reset() { _id = {}; }

 private:
  ObjectId _id;
};

}  // namespace eng
