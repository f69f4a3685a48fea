// One frame of the object loop: every hook pass over 10,000 live objects.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace {

struct EmptyUpdate : eng::Component {
  void Update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameWith10kObjects(benchmark::State& state) {
  eng::Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) eng::CreateGameObject("obj")->AddComponent<EmptyUpdate>();
  engine.Tick(1.f / 60.f);  // everything has started
  for (auto _ : state) engine.Tick(1.f / 60.f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWith10kObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and destroying objects every frame, as effects and projectiles do.
void BM_CreateDestroyChurn(benchmark::State& state) {
  eng::Engine engine;
  for (int i = 0; i < 10000; ++i) eng::CreateGameObject("obj")->AddComponent<EmptyUpdate>();
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) eng::Destroy(eng::CreateGameObject("fx"));
    engine.Tick(1.f / 60.f);
  }
}
BENCHMARK(BM_CreateDestroyChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
