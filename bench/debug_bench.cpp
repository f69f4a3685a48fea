// Debug overlay costs paid every frame in play: the frame-rate readout's
// update (smoothing, formatting, one label), and a registry of options being
// registered and dropped as a scene's objects enable and go.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/FrameRateDisplay.h"
#include "engine/debug/ImmediateLabels.h"

namespace {

void BM_FrameRateReadoutFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::ImmediateLabels labels;
  labels.SetScreenSize({1080.f, 1920.f});
  eng::CreateGameObject("fps")->AddComponent<eng::FrameRateDisplay>(&labels);
  for (auto _ : state) {
    engine.Tick(1.f / 60.f);
    benchmark::DoNotOptimize(labels.Labels().data());
    labels.Clear();
  }
}
BENCHMARK(BM_FrameRateReadoutFrame)->Unit(benchmark::kMicrosecond);

void BM_RegisterAndDrop20Options(benchmark::State& state) {
  eng::DebugOptions options;
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) names.push_back("Option" + std::to_string(i));
  std::vector<eng::DebugOptionRegistration> regs(20);
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) regs[i] = options.Register("Level", names[i], [] {});
    benchmark::DoNotOptimize(options.Count());
    for (auto& r : regs) r.Reset();
  }
}
BENCHMARK(BM_RegisterAndDrop20Options)->Unit(benchmark::kMicrosecond);

}  // namespace
