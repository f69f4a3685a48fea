// The level bot: one run of the first level from a new install to its end
// (or the move cap), and how much game time that plays per second of wall time.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/automation/GameSession.h"
#include "game/automation/SideBySide.h"
#include "game/automation/Simulation.h"

namespace {

void BM_SimulateOneLevelRun(benchmark::State& state) {
  eng::LogCapture quiet;
  mk::SimulationOptions options;
  options.contentDir = MERGEKEEP_SOURCE_DIR "/content";
  options.levels = {static_cast<int>(state.range(0))};
  options.runs = 1;
  double gameSeconds = 0;
  for (auto _ : state) {
    std::string error;
    const mk::SimulationReport report = mk::Simulate(options, error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    gameSeconds += report.gameSeconds;
    ++options.seed;  // a different game each time, as designers run them
  }
  state.counters["gameSeconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["gameTimePerWallSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateOneLevelRun)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// simulate --level all --runs 10 as designers run it, in one process and in one per core.
void BM_SimulateEveryLevel(benchmark::State& state) {
  eng::LogCapture quiet;
  mk::SimulationOptions options;
  options.contentDir = MERGEKEEP_SOURCE_DIR "/content";
  options.runs = 10;
  options.jobs = state.range(0) > 0 ? static_cast<int>(state.range(0)) : mk::AvailableCores();
  double gameSeconds = 0;
  for (auto _ : state) {
    std::string error;
    const mk::SimulationReport report = mk::Simulate(options, error);
    if (!error.empty()) state.SkipWithError(error.c_str());
    gameSeconds += report.gameSeconds;
  }
  state.counters["jobs"] = options.jobs;
  state.counters["gameTimePerWallSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateEveryLevel)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// A start of the game headless on a new install: content read from the folder
// and woken, then the game scene and its first level built; against the same
// start from content already in memory (what simulate does between runs).
void BM_BootGame(benchmark::State& state) {
  eng::LogCapture quiet;
  mk::SessionOptions options;
  options.contentDir = MERGEKEEP_SOURCE_DIR "/content";
  options.keepContent = state.range(0) != 0;
  mk::GameSession game(options);
  std::string error;
  for (auto _ : state) {
    game.Wipe();
    if (!game.Start(error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_BootGame)->ArgName("fromLoadedContent")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
