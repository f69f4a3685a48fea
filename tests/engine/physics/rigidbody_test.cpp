/*
 * Checks the stepping of bodies: kinematic ones stay put whatever their velocity, and gravity acts
 * only where it is switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

TEST(Rigidbody, OnlyNonKinematicBodiesMoveAndGravityIsOptIn) {
  Engine engine;
  auto make = [](bool kinematic, bool gravity) {
    auto* body = CreateGameObject()->AddComponent<Rigidbody>();
    body->IsKinematic = kinematic;
    body->UseGravity = gravity;
    body->Velocity = {1.f, 0.f, 0.f};
    return body;
  };
  Rigidbody* kinematic = make(true, true);
  Rigidbody* falling = make(false, true);
  Rigidbody* drifting = make(false, false);
  // The frame time equals the fixed step, so each frame runs one step.
  engine.RunFrames(10, Time::FixedDeltaTime());  // ten steps of 0.02 s

  EXPECT_EQ(kinematic->GetTransform().Position(), Vec3(0.f));
  // Velocity first, then position: y = -g dt^2 (1 + 2 + ... + 10).
  EXPECT_NEAR(falling->Velocity.y, -9.81f * 0.2f, 1e-4f);
  // 9.81 x 0.0004 x 55 is about 0.216; moving before updating the velocity would sum to 45 and
  // give 0.177.
  EXPECT_NEAR(falling->GetTransform().Position().y, -9.81f * 0.02f * 0.02f * 55.f, 1e-4f);
  EXPECT_NEAR(drifting->GetTransform().Position().x, 0.2f, 1e-5f);
  EXPECT_EQ(drifting->GetTransform().Position().y, 0.f);
}

}  // namespace
}  // namespace eng
