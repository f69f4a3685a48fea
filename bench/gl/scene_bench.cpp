// The game's scenes drawn for real, off-screen at 540 x 960: whole-frame time
// (update, collect, GL draw, finish) and the process's resident memory; a
// merge level's frame next to a tower-defence level's in full flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/LevelRig.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/render/RenderCollector.h"
#include "engine/ui/UiRenderSources.h"
#include "game/automation/GameSession.h"
#include "game/automation/LevelBot.h"
#include "game/defense/WaveManager.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/StartSceneManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// An off-screen 540 x 960 window with its GL renderer; a run that cannot have
// one is skipped with the reason.
bool OpenOffscreen(benchmark::State& state, eng::SdlPlatform& platform, eng::GlRenderer& renderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  if (!platform.Open({"bench", 540, 960, false}, error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return false;
  }
  if (!renderer.Init(error)) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return false;
  }
  return true;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// What the last frame drew: mesh triangles, lines, sprites, shadow blobs, particle dots.
void CountFrame(benchmark::State& state) {
  eng::RenderCollector collector;
  eng::RenderFrame frame;
  collector.Collect(frame);
  double triangles = 0;
  for (const eng::MeshBatch& b : frame.Batches)
    if (b.MeshPtr) triangles += static_cast<double>(b.Count) * static_cast<double>(b.MeshPtr->Indices.size() / 3);
  state.counters["triangles"] = triangles;
  state.counters["lines"] = static_cast<double>(frame.Lines.size());
  state.counters["sprites"] = static_cast<double>(frame.Sprites.size());
  state.counters["shadows"] = static_cast<double>(frame.Shadows.size());
  state.counters["dots"] = static_cast<double>(frame.Dots.size());
}

// state.range(0): the build index of the scene to draw.
void BM_SceneFrame(benchmark::State& state) {
  eng::SdlPlatform platform;
  eng::GlRenderer renderer;
  if (!OpenOffscreen(state, platform, renderer)) return;
  // What the GL driver itself holds (llvmpipe maps all of LLVM), before any scene.
  const double driverMegabytes = ResidentMegabytes();
  eng::Engine engine;
  eng::Screen::SetSize(540, 960);
  renderer.SetSources(eng::MakeUiRenderSources());
  engine.SetRenderer(&renderer);
  mk::RegisterGameScenes(engine.Scenes());
  engine.Scenes().LoadScene(static_cast<int>(state.range(0)));
  engine.RunFrames(10);
  // Keep the start scene on screen: its bar would load the game scene after 2 s.
  if (auto* start = eng::FindObjectOfType<mk::StartSceneManager>()) start->StopAllRoutines();
  for (auto _ : state) {
    engine.Tick(1.f / 60.f);
    renderer.Finish();
  }
  state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls());
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["rss_without_driver_MB"] = ResidentMegabytes() - driverMegabytes;
  engine.SetRenderer(nullptr);
}
BENCHMARK(BM_SceneFrame)
    ->ArgName("scene")
    ->Arg(mk::kStartSceneIndex)
    ->Arg(mk::kGameSceneIndex)
    ->Unit(benchmark::kMillisecond);

// Level_003 built and settled, drawn for real: what a player's frame costs on the tallest board.
void BM_TallLevelGlFrame(benchmark::State& state) {
  eng::SdlPlatform platform;
  eng::GlRenderer renderer;
  if (!OpenOffscreen(state, platform, renderer)) return;
  mk::bench::LevelRig rig;
  eng::Screen::SetSize(540, 960);
  renderer.SetSources(eng::MakeUiRenderSources());
  rig.engine->SetRenderer(&renderer);
  mk::LevelSO* level = rig.Level(mk::bench::kTallLevel);
  level->GetBoardData().ClearBoardData();
  mk::LevelCreateManager::Instance()->CreateLevel(level);
  rig.engine->RunFrames(600);
  for (auto _ : state) {
    rig.engine->Tick(1.f / 60.f);
    renderer.Finish();
  }
  state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls());
  CountFrame(state);
  rig.engine->SetRenderer(nullptr);
}
BENCHMARK(BM_TallLevelGlFrame)->Unit(benchmark::kMillisecond);

// Defense_002 in the middle of its first wave: the bot has placed the wave's
// towers through the pointer and the enemies walk, fight and fall; ten seconds
// of it (the same frames each run), drawn for real or (draw:0) not drawn, for
// the game's own share.
void BM_DefenceLevelGlFrame(benchmark::State& state) {
  eng::SdlPlatform platform;
  eng::GlRenderer renderer;
  if (!OpenOffscreen(state, platform, renderer)) return;
  mk::SessionOptions options;
  options.contentDir = MERGEKEEP_SOURCE_DIR "/content";
  mk::GameSession game(options);
  std::string error;
  if (!game.Start(error) || !game.StartLevel(game.LevelId("Defense_002"), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  mk::BotLimits limits;
  limits.gameSecondsCap = static_cast<float>(state.range(0));
  mk::PlayBuiltLevel(game, 1, limits);
  const double enemiesAtStart = mk::WaveManager::Instance()->AliveEnemies();
  const bool draw = state.range(1) != 0;
  renderer.SetSources(eng::MakeUiRenderSources());
  if (draw) game.GetEngine().SetRenderer(&renderer);
  for (auto _ : state) {
    game.Tick(1.f / 60.f);
    if (draw) renderer.Finish();
  }
  state.counters["enemies_at_start"] = enemiesAtStart;
  state.counters["enemies_at_end"] = mk::WaveManager::Instance()->AliveEnemies();
  state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls());
  CountFrame(state);
  game.GetEngine().SetRenderer(nullptr);
}
BENCHMARK(BM_DefenceLevelGlFrame)
    ->ArgNames({"after_s", "draw"})
    ->Args({20, 1})
    ->Args({20, 0})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The window's memory over a long session: the game scene drawn and presented
// 5,000 times as the frame loop does (no glFinish), so whatever the driver
// queues shows in the resident size at the end.
void BM_WindowedMemoryOverLongSession(benchmark::State& state) {
  eng::SdlPlatform platform;
  eng::GlRenderer renderer;
  if (!OpenOffscreen(state, platform, renderer)) return;
  const double driverMegabytes = ResidentMegabytes();
  eng::Engine engine;
  eng::Screen::SetSize(540, 960);
  renderer.SetSources(eng::MakeUiRenderSources());
  engine.SetRenderer(&renderer);
  mk::RegisterGameScenes(engine.Scenes());
  engine.Scenes().LoadScene(mk::kGameSceneIndex);
  double peak = 0;
  for (auto _ : state) {
    engine.Tick(1.f / 60.f);
    platform.Present();
    peak = std::max(peak, ResidentMegabytes());
  }
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["peak_rss_MB"] = peak;
  state.counters["rss_without_driver_MB"] = ResidentMegabytes() - driverMegabytes;
  engine.SetRenderer(nullptr);
}
BENCHMARK(BM_WindowedMemoryOverLongSession)->Iterations(5000)->Unit(benchmark::kMillisecond);

}  // namespace
