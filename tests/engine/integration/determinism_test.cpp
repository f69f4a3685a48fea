// Same seed and fixed steps give the same world, whatever ran in between:
// routines, tweens, triggers and random draws together.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace {

// Runs a small physics world for 300 frames and folds what is left of it into one 64-bit number,
// which is then compared between runs. A routine makes the balls, their trigger callbacks count
// touches, start tweens and delay removals, and both sides draw random numbers, so a changed order
// of events shifts later draws. Values are mixed by their bits, not by closeness, and order
// matters, so a tiny drift or a reordered object changes the number.
std::uint64_t Mix(std::uint64_t h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 1099511628211ull;
}

// Spawns drifting balls at random times; each ball pops (tween) when it
// touches another and is destroyed a little later.
struct Spawner : eng::Component {
  int touches = 0;
  void Start() override { StartRoutine(SpawnIe()); }
  eng::Routine SpawnIe() {
    for (int i = 0; i < 40; ++i) {
      // The 40 waits add up to 4 seconds at the most.
      co_await eng::Wait(eng::Random::Range(0.f, 0.1f));
      eng::GameObject* ball = eng::CreateGameObject("ball");
      ball->GetTransform().SetPosition(eng::Random::InsideUnitSphere() * 3.f);
      auto* body = ball->AddComponent<eng::Rigidbody>();
      body->IsKinematic = false;
      body->Velocity = eng::Random::OnUnitSphere() * eng::Random::Range(0.5f, 2.f);
      ball->AddComponent<eng::SphereCollider>()->IsTrigger = true;
      ball->AddComponent<Ball>()->spawner = this;
    }
  }
  struct Ball : eng::Component {
    Spawner* spawner = nullptr;
    void OnTriggerEnter(eng::Collider&) override {
      ++spawner->touches;
      eng::Tween::PunchScale(GetTransform(), eng::Vec3{0.3f}, 0.2f);
      // The draw happens on each touch, so the order of callbacks also decides which balls go.
      if (eng::Random::Range(0, 4) == 0) Invoke([this] { eng::Destroy(&GetGameObject()); }, 0.15f);
    }
  };
};

std::uint64_t RunWorld(std::uint64_t seed) {
  eng::Engine engine({.seed = seed});
  auto* spawner = eng::CreateGameObject("spawner")->AddComponent<Spawner>();
  engine.RunFrames(300);
  std::uint64_t h = 1469598103934665603ull;
  EXPECT_GT(spawner->touches, 5) << "the scene must exercise triggers to mean anything";
  for (eng::GameObject* go : engine.GetWorld().RootObjects(nullptr)) {
    const eng::Vec3 p = go->GetTransform().Position();
    const eng::Vec3 s = go->GetTransform().LocalScale();
    // The x scale shows a punch tween still under way at the last frame.
    for (float v : {p.x, p.y, p.z, s.x}) h = Mix(h, v);
  }
  // Both counts are small enough for a float to hold them exactly.
  h = Mix(h, static_cast<float>(spawner->touches));
  h = Mix(h, static_cast<float>(engine.GetWorld().ObjectCount()));
  return h;
}

TEST(Determinism, SameSeedSameWorldAndOtherSeedsDiffer) {
  const std::uint64_t a = RunWorld(11);
  EXPECT_EQ(a, RunWorld(11));
  EXPECT_NE(a, RunWorld(12));
}

}  // namespace
