// The level bot: one run of the first level from a new install to its end
// (or the move cap), and how much game time that plays per second of wall time.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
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

}  // namespace
