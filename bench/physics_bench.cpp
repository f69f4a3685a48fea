// The trigger pass over 2,000 moving trigger spheres spread on a board so each
// touches about four others: the spatial hash against the brute-force pass.
// The mover brings the world matrices up to date after moving, as rendering
// would, so the passes time physics alone; BM_TriggerPass/x/1 leaves them
// stale, so the pass also pays for the transforms' lazy update.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using eng::Vec3;

constexpr int kCount = 2000;
constexpr float kRadius = 0.5f;
// Area per sphere so that about four neighbours sit within touching range.
constexpr float kSide = 40.f;
constexpr float kStep = 0.02f;

class Scene {
 public:
  Scene() : _engine({.seed = 11}) {
    for (int i = 0; i < kCount; ++i) {
      eng::GameObject* go = eng::CreateGameObject("ball");
      go->GetTransform().SetPosition(
          {eng::Random::Range(0.f, kSide), eng::Random::Range(-0.2f, 0.2f), eng::Random::Range(0.f, kSide)});
      go->AddComponent<eng::SphereCollider>(kRadius)->IsTrigger = true;
      const eng::Vec2 v = eng::Random::InsideUnitCircle() * 3.f;
      _moving.push_back({&go->GetTransform(), Vec3(v.x, 0.f, v.y)});
    }
    Physics().Step(kStep);  // settle the first enters
  }

  eng::PhysicsWorld& Physics() { return _engine.Physics(); }

  // Every sphere drifts on, wrapping round the board's edges.
  void Move(bool refreshMatrices = true) {
    for (auto& [t, v] : _moving) {
      Vec3 p = t->Position() + v * kStep;
      for (int axis : {0, 2}) {
        if (p[axis] < 0.f) p[axis] += kSide;
        if (p[axis] > kSide) p[axis] -= kSide;
      }
      t->SetPosition(p);
      if (refreshMatrices) benchmark::DoNotOptimize(t->LocalToWorldMatrix());
    }
  }

 private:
  struct Mover {
    eng::Transform* t;
    Vec3 velocity;
  };
  eng::Engine _engine;
  std::vector<Mover> _moving;
};

void BM_TriggerPass(benchmark::State& state) {
  Scene scene;
  const auto mode = state.range(0) == 0 ? eng::BroadPhaseMode::SpatialHash : eng::BroadPhaseMode::BruteForce;
  const bool staleMatrices = state.range(1) != 0;
  scene.Physics().SetBroadPhase(mode);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Move(!staleMatrices);
    state.ResumeTiming();
    scene.Physics().Step(kStep);
  }
  state.counters["touching_pairs"] = static_cast<double>(scene.Physics().TouchingPairCount());
  state.SetLabel(mode == eng::BroadPhaseMode::SpatialHash ? "spatial hash" : "brute force");
}
BENCHMARK(BM_TriggerPass)
    ->ArgNames({"brute", "stale"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

// Both passes on the same scene in the same iterations; which goes first
// alternates, so each pays for the step's events half the time.
void BM_TriggerPassHashVsBruteForce(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Scene scene;
  double hashSeconds = 0, bruteSeconds = 0;
  bool hashFirst = true;
  auto timed = [&](eng::BroadPhaseMode mode, double& total) {
    scene.Physics().SetBroadPhase(mode);
    const auto start = Clock::now();
    scene.Physics().Step(kStep);
    total += std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    scene.Move();
    if (hashFirst) {
      timed(eng::BroadPhaseMode::SpatialHash, hashSeconds);
      timed(eng::BroadPhaseMode::BruteForce, bruteSeconds);
    } else {
      timed(eng::BroadPhaseMode::BruteForce, bruteSeconds);
      timed(eng::BroadPhaseMode::SpatialHash, hashSeconds);
    }
    hashFirst = !hashFirst;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["hash_us"] = hashSeconds / n * 1e6;
  state.counters["brute_us"] = bruteSeconds / n * 1e6;
  state.counters["ratio"] = bruteSeconds / hashSeconds;
}
BENCHMARK(BM_TriggerPassHashVsBruteForce)->Unit(benchmark::kMillisecond);

}  // namespace
