// Cost of the routine phases with many routines suspended at once.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

class Spinner : public eng::Component {};

eng::Routine EveryFrameIe() {
  for (;;) co_await eng::NextFrame();
}

eng::Routine LongWaitIe() {
  for (;;) co_await eng::Wait(1000.f);
}

eng::Routine EndsAtOnceIe() { co_return; }

// 10,000 objects, each with a component running one routine (or none).
std::vector<Spinner*> Populate(int count, eng::Routine (*make)()) {
  std::vector<Spinner*> spinners;
  for (int i = 0; i < count; ++i) {
    auto* s = eng::CreateGameObject("spinner")->AddComponent<Spinner>();
    if (make) s->StartRoutine(make());
    spinners.push_back(s);
  }
  return spinners;
}

// The resume phase alone: OnFrame with every routine due.
void BM_OnFrame_ResumeNextFrame(benchmark::State& state) {
  eng::Engine engine;
  Populate(static_cast<int>(state.range(0)), &EveryFrameIe);
  engine.Tick(1.f / 60.f);
  for (auto _ : state) {
    ++engine.GetTime().frameCount;
    engine.Routines().OnFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OnFrame_ResumeNextFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// OnFrame with every routine waiting on a far mark: the check alone.
void BM_OnFrame_CheckPendingWaits(benchmark::State& state) {
  eng::Engine engine;
  Populate(static_cast<int>(state.range(0)), &LongWaitIe);
  for (auto _ : state) {
    ++engine.GetTime().frameCount;
    engine.Routines().OnFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OnFrame_CheckPendingWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Whole frames of 10,000 components; with no routines it is the baseline.
void BM_Tick_Components(benchmark::State& state) {
  eng::Engine engine;
  Populate(10000, state.range(0) ? &EveryFrameIe : nullptr);
  engine.Tick(1.f / 60.f);
  for (auto _ : state) engine.Tick(1.f / 60.f);
}
BENCHMARK(BM_Tick_Components)->Arg(0)->Arg(1)->ArgName("routines")->Unit(benchmark::kMicrosecond);

// Starting a routine that ends at once: one frame allocation and its release.
void BM_Start_EndsAtOnce(benchmark::State& state) {
  eng::Engine engine;
  Spinner* s = Populate(1, nullptr).front();
  for (auto _ : state) benchmark::DoNotOptimize(s->StartRoutine(EndsAtOnceIe()));
}
BENCHMARK(BM_Start_EndsAtOnce);

}  // namespace
