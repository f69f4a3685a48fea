// The one screen of a kind in the scene, for screens that are no managers:
// `T::Instance()` answers the last one created, or null when the scene has
// none (unlike a manager, a missing screen is never made up).
#pragma once

namespace mk {

template <class T>
class ScreenInstance {
 public:
  static T* Instance() { return static_cast<T*>(s_instance); }

 protected:
  // Kept as the base: the screen is not yet a T while this runs.
  ScreenInstance() { s_instance = this; }
  ~ScreenInstance() {
    if (s_instance == this) s_instance = nullptr;
  }
  ScreenInstance(const ScreenInstance&) = delete;
  ScreenInstance& operator=(const ScreenInstance&) = delete;

 private:
  static inline ScreenInstance* s_instance = nullptr;
};

}  // namespace mk
