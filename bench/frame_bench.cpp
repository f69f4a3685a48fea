// A real level's frame, headless: the idle frame of Level_003 once its intro
// has settled (the engine's own cost with nothing moving), the triangles its
// frame would draw (the collector's batches, no GL needed), and how a frame
// grows when its board is tiled larger.
#include <benchmark/benchmark.h>

#include "bench/LevelRig.h"
#include "engine/render/RenderCollector.h"
#include "game/level/LevelCreateManager.h"

namespace {

using mk::bench::LevelRig;

// Builds Level_003 from its design and lets its intro and first fill play out.
void BuildSettled(LevelRig& rig) {
  mk::LevelSO* level = rig.Level(mk::bench::kTallLevel);
  level->GetBoardData().ClearBoardData();
  mk::LevelCreateManager::Instance()->CreateLevel(level);
  rig.engine->RunFrames(600);
}

void BM_IdleFrameTallLevel(benchmark::State& state) {
  LevelRig rig;
  BuildSettled(rig);
  for (auto _ : state) rig.engine->Tick(1.f / 60.f);
  state.counters["components"] = static_cast<double>(rig.engine->GetWorld().ComponentCount());
}
BENCHMARK(BM_IdleFrameTallLevel)->Unit(benchmark::kMicrosecond);

void BM_CollectFrameTallLevel(benchmark::State& state) {
  LevelRig rig;
  BuildSettled(rig);
  eng::RenderCollector collector;
  eng::RenderFrame frame;
  for (auto _ : state) collector.Collect(frame);
  double triangles = 0, instances = 0;
  for (const eng::MeshBatch& b : frame.Batches) {
    if (!b.MeshPtr) continue;
    triangles += static_cast<double>(b.Count) * static_cast<double>(b.MeshPtr->Indices.size() / 3);
    instances += b.Count;
  }
  state.counters["triangles"] = triangles;
  state.counters["mesh_instances"] = instances;
  state.counters["batches"] = static_cast<double>(frame.Batches.size());
}
BENCHMARK(BM_CollectFrameTallLevel)->Unit(benchmark::kMicrosecond);

// A player's frame (update and collect) on Level_003's board tiled up to 28 x 56:
// how the frame grows with the cells. The fit over the sizes is printed as _BigO.
void BM_FrameByBoardSize(benchmark::State& state) {
  LevelRig rig;
  mk::LevelSO* level = rig.Level(mk::bench::kTallLevel);
  mk::bench::TileBoard(*level, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  BuildSettled(rig);
  eng::RenderCollector collector;
  eng::RenderFrame frame;
  for (auto _ : state) {
    rig.engine->Tick(1.f / 60.f);
    collector.Collect(frame);
  }
  const auto cells = static_cast<std::int64_t>(level->gridSettings.initialGridBoards.size());
  state.SetComplexityN(cells);
  state.counters["cells"] = static_cast<double>(cells);
  state.counters["components"] = static_cast<double>(rig.engine->GetWorld().ComponentCount());
}
BENCHMARK(BM_FrameByBoardSize)
    ->ArgNames({"width", "height"})
    ->Args({7, 12})
    ->Args({14, 24})
    ->Args({21, 36})
    ->Args({28, 56})
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
