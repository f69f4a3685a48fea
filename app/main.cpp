// mergekeep: the game's program. Parses the command line, builds the engine
// and its scenes, then runs frames in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/debug/FrameRateDisplay.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/SdlPlatform.h"

namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

// Until the game's own scenes exist the program opens an empty one.
void RegisterScenes(eng::SceneManager& scenes) {
  scenes.Register("Start", [](eng::Scene&) {
    eng::CreateGameObject("FrameRate")->AddComponent<eng::FrameRateDisplay>();
  });
}

int RunHeadless(eng::Engine& engine, int frames) {
  engine.RunFrames(frames, kHeadlessStep);
  eng::Log::Info("Ran " + std::to_string(eng::Time::FrameCount()) + " frames headless");
  return 0;
}

int RunWindowed(eng::Engine& engine, const mk::Options& o) {
  eng::SdlPlatform platform;
  std::string error;
  if (!platform.Open({"Mergekeep", o.windowWidth, o.windowHeight, true}, error)) {
    std::fprintf(stderr, "mergekeep: %s\n", error.c_str());
    return 1;
  }
  engine.SetPlatform(&platform);
  eng::DebugPanel panel;  // F1
  if (panel.Init(platform.Window(), platform.GlContext()))
    platform.SetEventFilter([&panel](const SDL_Event& e) { return panel.ProcessEvent(e); });
  double last = platform.Seconds();
  int frame = 0;
  while (!engine.QuitRequested() && (!o.frames || frame < *o.frames)) {
    const double now = platform.Seconds();
    engine.Tick(static_cast<float>(now - last));
    last = now;
    platform.Clear({0.53f, 0.77f, 0.47f, 1.f});
    panel.Draw();
    platform.Present();
    platform.WaitForNextFrame(eng::Time::TargetFrameRate());
    ++frame;
  }
  platform.SetEventFilter(nullptr);
  panel.Shutdown();
  engine.SetPlatform(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const mk::ParseResult parsed = mk::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "mergekeep: %s\n", parsed.error.c_str());
    return 2;
  }
  const mk::Options& o = parsed.options;
  if (o.help) {
    std::fputs(mk::UsageText().c_str(), stdout);
    return 0;
  }
  if (o.headless && !o.frames) {
    std::fprintf(stderr, "mergekeep: --headless needs --frames N (how many frames to run)\n");
    return 2;
  }
  if (o.verbose) eng::Log::SetConsoleLevel(eng::LogLevel::Debug);
  if (o.dataDir) eng::DataFolder::SetOverride(*o.dataDir);
  if (const auto folder = eng::DataFolder::Path(); !folder) {
    std::fprintf(stderr, "mergekeep: %s\n", folder.Error().c_str());
    return 2;
  } else {
    eng::Log::Debug("Data folder: " + folder.Value().string());
  }

  eng::Engine engine({.seed = o.seed});
  RegisterScenes(engine.Scenes());
  engine.Scenes().LoadScene(0);

  const int status = o.headless ? RunHeadless(engine, *o.frames) : RunWindowed(engine, o);
  engine.Quit();  // the app-quit notification: the game saves here
  return status;
}
