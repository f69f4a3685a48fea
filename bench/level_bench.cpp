// Building a level: the game scene's level builder on the shipped content,
// from the design (a fresh board) and from a saved board, headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "game/boot/GameContent.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelSO.h"
#include "game/scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

// The content, a game scene, and a level to build again and again.
struct LevelRig {
  fs::path data = fs::temp_directory_path() / ("mergekeep-level-bench-" + std::to_string(::getpid()));
  eng::LogCapture quiet;
  std::unique_ptr<mk::GameContent> content;
  std::unique_ptr<eng::Engine> engine;

  LevelRig() {
    fs::create_directories(data);
    eng::DataFolder::SetOverride(data);
    content = std::move(mk::GameContent::Load(MERGEKEEP_SOURCE_DIR "/content").Value());
    engine = std::make_unique<eng::Engine>();
    mk::RegisterGameScenes(engine->Scenes());
    engine->Scenes().LoadScene(mk::kGameSceneIndex);
    engine->RunFrames(2);
  }
  ~LevelRig() {
    engine.reset();
    content.reset();
    eng::DataFolder::ClearOverride();
    fs::remove_all(data);
  }
  mk::LevelSO* Level(int id) const { return content->Levels()->levels[static_cast<std::size_t>(id)]; }
};

// The tallest shipped level (7 x 12), from its design each time.
void BM_CreateLevelFromDesign(benchmark::State& state) {
  LevelRig rig;
  mk::LevelSO* level = rig.Level(2);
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
  mk::LevelSO* level = rig.Level(2);
  level->GetBoardData().ClearBoardData();
  mk::LevelCreateManager::Instance()->CreateLevel(level);
  for (auto _ : state) {
    mk::LevelCreateManager::Instance()->CreateLevel(level);
    rig.engine->RunFrames(1);
  }
}
BENCHMARK(BM_CreateLevelFromSavedBoard)->Unit(benchmark::kMillisecond);

}  // namespace
