#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 50.f;

class ParticleTest : public testing::Test {
 protected:
  ParticleSystem* Make(const Vec3& at = Vec3(0.f)) {
    GameObject* go = CreateGameObject("burst");
    go->GetTransform().SetPosition(at);
    return go->AddComponent<ParticleSystem>();
  }

  Engine engine{EngineOptions{.seed = 3}};
};

// A burst emits its count with lifetimes in range, and the system stops
// playing once the longest-lived particle is gone.
TEST_F(ParticleTest, BurstCountAndLifetimes) {
  ParticleSystem* ps = Make();
  ps->Burst.Count = 40;
  ps->Burst.LifetimeMin = 0.2f;
  ps->Burst.LifetimeMax = 0.5f;
  ps->Play();
  ASSERT_EQ(ps->Particles().size(), 40u);
  EXPECT_TRUE(ps->IsPlaying());
  float longest = 0.f;
  for (const Particle& p : ps->Particles()) {
    EXPECT_GE(p.Lifetime, 0.2f);
    EXPECT_LE(p.Lifetime, 0.5f);
    longest = std::max(longest, p.Lifetime);
  }
  engine.RunFrames(10, kFrame);  // 0.2 s: some may be gone, none older than their lifetime
  for (const Particle& p : ps->Particles()) EXPECT_LT(p.Age, p.Lifetime);
  engine.RunFrames(static_cast<int>(std::ceil(longest / kFrame)) - 10, kFrame);
  EXPECT_FALSE(ps->IsPlaying()) << "every particle outlived";
  EXPECT_TRUE(ps->Particles().empty());

  ps->Play();
  ps->Play();
  EXPECT_EQ(ps->Particles().size(), 80u) << "playing again adds a burst";
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
}

// Gravity pulls at the set rate: at rest, speed grows by g every second and
// the fall follows the stepped sum; time scale 0 freezes the burst.
TEST_F(ParticleTest, GravityOverTimeAndFrozenTime) {
  ParticleSystem* ps = Make({0.f, 10.f, 0.f});
  ps->Burst = {
      .Count = 5, .SpeedMin = 0.f, .SpeedMax = 0.f, .LifetimeMin = 5.f, .LifetimeMax = 5.f, .Gravity = 4.f};
  ps->Play();
  const int n = 25;
  engine.RunFrames(n, kFrame);
  for (const Particle& p : ps->Particles()) {
    EXPECT_NEAR(p.Velocity.y, -4.f * n * kFrame, 1e-4f);
    EXPECT_NEAR(p.Position.y, 10.f - 4.f * kFrame * kFrame * n * (n + 1) / 2.f, 1e-4f);
    EXPECT_FLOAT_EQ(p.Position.x, 0.f);
  }
  const float y = ps->Particles()[0].Position.y;
  Time::SetTimeScale(0.f);
  engine.RunFrames(10, kFrame);
  EXPECT_FLOAT_EQ(ps->Particles()[0].Position.y, y);
}

// Cone bursts keep within the cone around the system's up, wherever it points;
// colour and size move from start to end over each life.
TEST_F(ParticleTest, ConeDirectionsAndLooksOverLife) {
  ParticleSystem* ps = Make();
  ps->GetTransform().SetEulerAngles({90.f, 0.f, 0.f});  // tipped over: the cone follows the object's up
  const Vec3 axis = ps->GetTransform().Up();
  ps->Burst = {.Count = 200,
               .SpeedMin = 2.f,
               .SpeedMax = 2.f,
               .LifetimeMin = 1.f,
               .LifetimeMax = 1.f,
               .Size = 0.4f,
               .EndSize = 0.f,
               .StartColor = {1.f, 0.f, 0.f, 1.f},
               .EndColor = {0.f, 0.f, 1.f, 0.f},
               .Shape = ParticleShape::Cone,
               .ConeAngle = 20.f};
  ps->Play();
  for (const Particle& p : ps->Particles()) {
    EXPECT_NEAR(glm::length(p.Velocity), 2.f, 1e-4f);
    EXPECT_GE(glm::dot(glm::normalize(p.Velocity), axis), std::cos(20.f * kDeg2Rad) - 1e-4f);
  }
  ps->Burst.Gravity = 0.f;
  engine.RunFrames(25, kFrame);  // half a life
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(ps->SizeOf(p), 0.2f, 1e-4f);
  const Vec4 c = ps->ColorOf(p);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

// Play on awake bursts at the first frame, where the object stands by then;
// dots and cubes reach the frame in their own lists.
TEST_F(ParticleTest, PlayOnAwakeAndCollectedLooks) {
  ParticleSystem* dots = Make();
  dots->PlayOnAwake = true;
  dots->Burst.Count = 6;
  dots->GetTransform().SetPosition({3.f, 1.f, 0.f});
  ParticleSystem* cubes = Make();
  cubes->Look = ParticleLook::Cube;
  cubes->Burst.Count = 4;
  cubes->Play();
  EXPECT_FALSE(dots->IsPlaying());
  engine.Tick(0.f);
  ASSERT_EQ(dots->Particles().size(), 6u);
  EXPECT_EQ(dots->Particles()[0].Position, Vec3(3.f, 1.f, 0.f));

  RenderCollector collector;
  RenderFrame frame;
  collector.Collect(frame);
  EXPECT_EQ(frame.Dots.size(), 6u);
  ASSERT_EQ(frame.Batches.size(), 1u);
  EXPECT_EQ(frame.Batches[0].Count, 4u);
  EXPECT_EQ(frame.Batches[0].MaterialPtr, nullptr);
}

}  // namespace
}  // namespace eng
