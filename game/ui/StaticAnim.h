// A canned animation a unit plays before its action (the bomb's fuse).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace mk {

struct AnimObject {
  eng::Ref<eng::GameObject> obj;  // has a MeshRenderer
  eng::Vec3 localScale{1.f};
  eng::Vec3 localEulerAngle{0.f};
};

class StaticAnim : public eng::Component {
 public:
  using Callback = std::function<void()>;

  eng::Ref<eng::GameObject> animParent;  // carries the visuals that move
  std::vector<AnimObject> animObjects;   // the meshes that flash

  void Awake() override {}
  // The animation; the base calls endAction at once, then waits one frame.
  virtual eng::Routine ActionPlayIe(Callback endAction);
};

}  // namespace mk
