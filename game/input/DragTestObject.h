// A test draggable outside play: follows the finger a little above and
// behind it, and hands itself to the drop rules on release.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/input/DragAndDropInterfaces.h"

namespace mk {

class DragTestObject : public eng::Component, public IDragAndDropObject {
 public:
  bool canMove = true;

  // Takes its body, goes on "DragAndDropObject" and takes its height from its scale.
  void Awake() override;
  void OnTouching(eng::Vec3 worldPosition) override;
  // The body turns kinematic while held.
  void OnSelected() override;
  // The body turns dynamic again and the drop rules decide.
  void OnDropped() override;
  eng::GameObject* GetObject() override { return &GetGameObject(); }

 private:
  eng::Ref<eng::Rigidbody> _rigidbody;
  float _height = 1.f;
  float _speed = 40.f;
};

}  // namespace mk
