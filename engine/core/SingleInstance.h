// Managers with one instance: `T::Instance()` answers the last one created.
// Reading it before any exists makes a bare one on a new object, with
// construction defaults only, so every manager belongs in its scene: making
// one logs a warning naming the manager. Code that only asks whether a
// manager is there uses HasInstance() or Existing(), which make nothing.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

// The readable name of a manager type, without its namespace ("UnitDropManager").
std::string ManagerTypeName(const std::type_info& type);
// Logs that a bare `name` was made because the scene had none.
void WarnBareInstance(const std::string& name);
// Whether a log line is that warning (whole-game checks fail on it).
bool IsBareInstanceWarning(std::string_view text);

template <class T>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    if (!s_instance) {
      // Once per bare instance: it answers every later read until it is destroyed.
      const std::string name = ManagerTypeName(typeid(T));
      WarnBareInstance(name);
      CreateGameObject(name)->AddComponent<T>();
    }
    return static_cast<T*>(s_instance);
  }
  static bool HasInstance() { return s_instance != nullptr; }
  // The instance, or null when there is none; never makes one.
  static T* Existing() { return static_cast<T*>(s_instance); }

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
