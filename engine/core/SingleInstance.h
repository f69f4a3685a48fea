// Managers with one instance: `T::Instance()` answers the last one created.
// Reading it before any exists makes a bare one on a new object, with
// construction defaults only, so every manager belongs in its scene.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

template <class T>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    if (!s_instance) CreateGameObject(typeid(T).name())->AddComponent<T>();
    return static_cast<T*>(s_instance);
  }
  static bool HasInstance() { return s_instance != nullptr; }

 protected:
  // Registered on construction: "set when the component is created".
  SingleInstance() { s_instance = this; }
  ~SingleInstance() override {
    if (s_instance == this) s_instance = nullptr;
  }

 private:
  static inline SingleInstance* s_instance = nullptr;
};

}  // namespace eng
