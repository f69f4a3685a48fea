// Building a level: the game scene's level builder on the shipped content,
// from the design (a fresh board) and from a saved board, headless.
#include <benchmark/benchmark.h>

#include "bench/LevelRig.h"
#include "game/level/LevelCreateManager.h"

namespace {

using mk::bench::LevelRig;

// The tallest shipped level (7 x 12), from its design each time.
void BM_CreateLevelFromDesign(benchmark::State& state) {
  LevelRig rig;
  mk::LevelSO* level = rig.Level(mk::bench::kTallLevel);
  for (auto _ : state) {
    level->GetBoardData().ClearBoardData();
    mk::LevelCreateManager::Instance()->CreateLevel(level);
    rig.engine->RunFrames(1);  // the old board's objects go at the end of the frame
  }
  state.counters["cells"] = static_cast<double>(level->gridSettings.initialGridBoards.size());
}
BENCHMARK(BM_CreateLevelFromDesign)->Unit(benchmark::kMillisecond);

// The same level resumed from its saved board.
void BM_CreateLevelFromSavedBoard(benchmark::State& state) {
  LevelRig rig;
  mk::LevelSO* level = rig.Level(mk::bench::kTallLevel);
  level->GetBoardData().ClearBoardData();
  mk::LevelCreateManager::Instance()->CreateLevel(level);
  for (auto _ : state) {
    mk::LevelCreateManager::Instance()->CreateLevel(level);
    rig.engine->RunFrames(1);
  }
}
BENCHMARK(BM_CreateLevelFromSavedBoard)->Unit(benchmark::kMillisecond);

}  // namespace
