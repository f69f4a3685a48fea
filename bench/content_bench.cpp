// Start-up cost of loading content: a generated folder of N units in lines
// of five, each with a visual, rewards and a pack listing them all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/content/ContentLoader.h"
#include "game/data/UnitData.h"

namespace {

namespace fs = std::filesystem;

struct GeneratedContent {
  fs::path root;
  // Units go into files of 100 beside values.json and pack.json, so 1000 units make 12 files. The
  // count must be a multiple of five: with 7 units, U6 would name a U7 that is never written.
  explicit GeneratedContent(int units) {
    // The process id keeps two runs at the same time out of each other's folder. The content sits
    // one level below that folder, which is why the destructor removes the parent.
    root = fs::temp_directory_path() / ("mergekeep-content-bench-" + std::to_string(::getpid())) / "content";
    fs::create_directories(root);
    std::ofstream(root / "values.json")
        << R"([{"kind": "DataSO", "name": "Coin"}, {"kind": "UiPrefabData", "name": "Coin", "baseData": "Coin",
               "visual": {"shape": "cylinder", "color": "#f5c542"}}])";
    std::string pack = R"({"kind": "PrefabDataPackSO", "name": "Units", "pDataList": [)";
    const int perFile = 100;
    for (int file = 0; file * perFile < units; ++file) {
      std::string text = "[";
      for (int i = file * perFile; i < units && i < (file + 1) * perFile; ++i) {
        const std::string name = "U" + std::to_string(i);
        // The comma goes before each unit but the first of its file. Every fifth unit has no
        // evolution, so U0 leads on to U4 and U5 starts a new line.
        text +=
            (i % perFile ? "," : "") + std::string(R"({"kind": "UnitData", "name": ")") + name +
            R"(", "unitPrefab": "Unit", )" +
            (i % 5 != 4 ? R"("evolutionPrefabData": "U)" + std::to_string(i + 1) + R"(", )" : std::string()) +
            R"("visual": {"shape": "capsule", "color": "#f6e05e", "size": [0.5, 0.6, 0.5],
                   "parts": [{"shape": "cone", "color": "#e8762b", "size": [0.1, 0.1, 0.1], "offset": [0, 0, 0.3]}]},
                   "attributes": {"health": 10, "damage": 2, "lootWeight": 50},
                   "rewardData": [{"prefabData": "Coin", "value": 2, "show": true}]})";
        pack += (i ? ", \"" : "\"") + name + "\"";
      }
      // The temporary stream closes at the end of the statement, so the file is complete before a
      // load begins.
      std::ofstream(root / ("units_" + std::to_string(file) + ".json")) << text << "]";
    }
    std::ofstream(root / "pack.json") << pack << "]}";
  }
  ~GeneratedContent() { fs::remove_all(root.parent_path()); }
};

void BM_LoadContent(benchmark::State& state) {
  const GeneratedContent content(static_cast<int>(state.range(0)));
  const mk::ContentKinds kinds = mk::StandardContentKinds();
  for (auto _ : state) {
    // A new database for each pass, so no load finds assets from the one before; its destruction
    // is timed too.
    mk::AssetDatabase db;
    const mk::ContentLoadReport report = mk::LoadContent(content.root, kinds, db);
    if (!report.Ok()) state.SkipWithError(report.errors.All()[0].Text().c_str());
    benchmark::DoNotOptimize(db.Find<mk::UnitData>("U0"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadContent)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FindByName(benchmark::State& state) {
  const GeneratedContent content(1000);
  mk::AssetDatabase db;
  (void)mk::LoadContent(content.root, mk::StandardContentKinds(), db);
  int i = 0;
  const std::string names[] = {"U17", "U503", "U999", "Coin"};
  // The mask cycles through the four names and works only because their number is a power of two.
  for (auto _ : state) benchmark::DoNotOptimize(db.Find<mk::PrefabData>(names[i++ & 3]));
}
BENCHMARK(BM_FindByName);

}  // namespace
