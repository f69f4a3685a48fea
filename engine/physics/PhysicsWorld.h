// (placeholder until the physics module lands)
#pragma once
namespace eng {
class PhysicsWorld {
 public:
  void Step(float stepSeconds);
};
}  // namespace eng
