// Turns a pivot towards a target at a fixed speed; idle, it may face forward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace mk {

class LookToTarget : public eng::Component {
 public:
  static constexpr float RotateSpeed = 250.f;  // degrees per second

  eng::Ref<eng::GameObject> rotatePivotXZ;  // what turns
  eng::Ref<eng::GameObject> lookPivot;      // faced without a target
  bool afterLookForward = true;             // face lookPivot when idle; turn only about the vertical

  // One physics step of turning towards `target` (none: the idle facing).
  void Rotate(eng::GameObject* target);
};

}  // namespace mk
