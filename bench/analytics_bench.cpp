// What one analytics report costs the frame it is sent in: a JSON line
// appended to the open report file on the real disk (no sync).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/services/AnalyticsFileSink.h"

namespace {

void BM_AnalyticsReportToFile(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("mergekeep-analytics-bench-" + std::to_string(::getpid()));
  eng::DataFolder::SetOverride(folder);
  {
    eng::AnalyticsFileSink sink;
    eng::AnalyticsReport report;
    report.call = "level_step";
    report.levelNumber = 4;
    report.score = 2;
    report.levelCollection1 = "level_4";
    report.levelCollection2 = "level_4_2";
    report.missionType = "wave_start";
    report.missionName = "start_wave_4_2";
    for (auto _ : state) sink.Report(report);
  }
  eng::DataFolder::ClearOverride();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AnalyticsReportToFile);

}  // namespace
