/*
 * Times arithmetic on numbers held as strings, a value update with and without listeners, the
 * randomizing of a list, and the saving and loading of a container of values. The save and load
 * runs first point the global data folder at a temporary one, then build a wallet whose container
 * refers to the values it owns. Loading needs one save beforehand, so that there are files to
 * read.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"
#include "game/data/MonetizationDataSo.h"

namespace {

struct DataBenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mergekeep-data-bench-" + std::to_string(::getpid()));
  eng::LogCapture quiet;  // the save lines would flood the console
  DataBenchFolder() { eng::DataFolder::SetOverride(path); }
  ~DataBenchFolder() {
    eng::DataFolder::ClearOverride();
    std::filesystem::remove_all(path);
  }
};

void BM_IntCalcStringValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mk::MathFormulas::IntCalcStringValue("184467", "25"));
}
BENCHMARK(BM_IntCalcStringValue);

void BM_FloatCalcStringValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mk::MathFormulas::FloatCalcStringValue("1234.75", "0.1"));
}
BENCHMARK(BM_FloatCalcStringValue);

struct Counter : mk::IDataEventListener {
  int raised = 0;
  void OnEventRaised() override { ++raised; }
};

// A coin pick-up: add, then tell the counters on screen.
void BM_SetUpdateWithListeners(benchmark::State& state) {
  mk::DataSO coins("Coin", mk::DataValueTypes::Int, {"0", "0"});
  std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
  // Listeners are registered by address, so the vector gets its full size first and must not grow
  // afterwards.
  for (Counter& c : counters) coins.RegisterListener(&c);
  for (auto _ : state) {
    coins.SetUpdate("1");
    // The text compare hits the exact value because the count starts at 0 and rises by 1; the
    // reset keeps the string from growing past seven digits in a long run.
    if (coins.parameters.Value == "1000000") coins.CleanAndUpdate("0");
  }
}
BENCHMARK(BM_SetUpdateWithListeners)->Arg(0)->Arg(4);

void BM_RandomizeWave(benchmark::State& state) {
  std::vector<int> wave(static_cast<std::size_t>(state.range(0)));
  for (int i = 0; i < state.range(0); ++i) wave[static_cast<std::size_t>(i)] = i;
  for (auto _ : state) benchmark::DoNotOptimize(mk::MathFormulas::Randomize(wave));
}
BENCHMARK(BM_RandomizeWave)->Arg(8)->Arg(64);

// A container of `n` values: one own file plus n value files, each written atomically.
struct Wallet {
  // Held by pointer so that the raw addresses given to the container stay good when this vector
  // reallocates. Declared before the container, it is also destroyed after it.
  std::vector<std::unique_ptr<mk::DataSO>> values;
  mk::MonetizationDataSo container{"Wallet"};
  explicit Wallet(int n) {
    for (int i = 0; i < n; ++i) {
      values.push_back(std::make_unique<mk::DataSO>("Currency" + std::to_string(i), mk::DataValueTypes::Int));
      container.baseDataSoArray.push_back(values.back().get());
    }
  }
};

void BM_ContainerSave(benchmark::State& state) {
  DataBenchFolder folder;
  Wallet wallet(static_cast<int>(state.range(0)));
  for (auto _ : state) wallet.container.SaveData();
}
BENCHMARK(BM_ContainerSave)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ContainerLoad(benchmark::State& state) {
  DataBenchFolder folder;
  Wallet wallet(static_cast<int>(state.range(0)));
  wallet.container.SaveData();
  for (auto _ : state) wallet.container.LoadData();
}
BENCHMARK(BM_ContainerLoad)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
