#include "engine/physics/PhysicsWorld.h"
namespace eng {
void PhysicsWorld::Step(float) {}
}  // namespace eng
