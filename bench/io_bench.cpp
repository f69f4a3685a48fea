#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveBatch.h"

namespace {

// About the size of a late-game progress file: one entry per board cell.
eng::Json SampleSave(int cells) {
  eng::Json save;
  save["Version"] = 3;
  save["Coins"] = "184467440737";
  eng::Json& board = save["Cells"];
  for (int i = 0; i < cells; ++i)
    board.push_back({{"Index", i}, {"Item", "tower_" + std::to_string(i % 7)}, {"Level", i % 5 + 1}});
  return save;
}

// A data folder of its own for the run, removed afterwards.
struct BenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mergekeep-io-bench-" + std::to_string(::getpid()));
  BenchFolder() { eng::DataFolder::SetOverride(path); }
  ~BenchFolder() {
    eng::DataFolder::ClearOverride();
    std::filesystem::remove_all(path);
  }
};

void BM_ParseJson(benchmark::State& state) {
  const std::string text = eng::DumpCompact(SampleSave(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(eng::ParseJson(text, "save.json"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJson)->Arg(64)->Arg(1024);

void BM_DumpCompact(benchmark::State& state) {
  const eng::Json save = SampleSave(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(eng::DumpCompact(save));
}
BENCHMARK(BM_DumpCompact)->Arg(64)->Arg(1024);

// Dominated by fsync; shows what one save costs on this disk.
void BM_FilesWriteAtomic(benchmark::State& state) {
  BenchFolder folder;
  const std::string text = eng::DumpCompact(SampleSave(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(eng::Files::Write("progress.json", text));
}
BENCHMARK(BM_FilesWriteAtomic)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

// A save point of 20 data files on disk, `changed` of which hold new text: only
// those are written, and the folder is synced once at the batch's end.
void BM_SaveBatch20Files(benchmark::State& state) {
  BenchFolder folder;
  const int changed = static_cast<int>(state.range(0));
  const std::string text = eng::DumpCompact(SampleSave(8));
  for (int f = 0; f < 20; ++f) (void)eng::Files::Write("value" + std::to_string(f) + ".json", text);
  int round = 0;
  for (auto _ : state) {
    ++round;
    eng::SaveBatch batch;
    for (int f = 0; f < 20; ++f)
      (void)eng::Files::Write("value" + std::to_string(f) + ".json",
                              f < changed ? text + std::to_string(round) : text);
    if (!batch.Finish().Ok()) state.SkipWithError("a save failed");
  }
}
BENCHMARK(BM_SaveBatch20Files)->ArgName("changed")->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_FilesRead(benchmark::State& state) {
  BenchFolder folder;
  (void)eng::Files::Write("progress.json", eng::DumpCompact(SampleSave(1024)));
  for (auto _ : state) benchmark::DoNotOptimize(eng::Files::Read("progress.json"));
}
BENCHMARK(BM_FilesRead)->Unit(benchmark::kMicrosecond);

void BM_IsSafeFileName(benchmark::State& state) {
  const std::string name = "Level 12 progress.json";
  for (auto _ : state) benchmark::DoNotOptimize(eng::IsSafeFileName(name));
}
BENCHMARK(BM_IsSafeFileName);

}  // namespace
