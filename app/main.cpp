// mergekeep: the game's program. Parses the command line, builds the engine
// and its scenes, then runs frames in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/GameSound.h"
#include "app/OffscreenCapture.h"
#include "app/Options.h"
#include "app/ValidateContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/SdlAudio.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/ui/UiRenderSources.h"
#include "game/automation/Replay.h"
#include "game/automation/StateHash.h"
#include "game/boot/GameContent.h"
#include "game/data/SaveHealth.h"
#include "game/debug/ContentWatcher.h"
#include "game/debug/DebugOptions.h"
#include "game/scenes/GameScenes.h"

namespace {

// A fixed step keeps game time apart from machine speed: 60 frames are one game second, however
// long they take to compute.
constexpr float kHeadlessStep = 1.f / 60.f;
// Used when a screenshot is asked for without a frame count; at kHeadlessStep it gives the scene
// one second to settle.
constexpr int kScreenshotFrames = 60;

int RunHeadless(eng::Engine& engine, int frames) {
  engine.RunFrames(frames, kHeadlessStep);
  eng::Log::Info("Ran " + std::to_string(eng::Time::FrameCount()) + " frames headless");
  return 0;
}

// Runs the frame loop until the engine asks to quit or the frame limit is reached, and returns the
// exit status. The engine, sound and recorder belong to main and outlive this call, while the
// platform, renderer and panel are locals, so the engine has to let go of them before the return.
// A null recorder means nothing is recorded.
int RunWindowed(eng::Engine& engine, const mk::Options& o, mk::GameSound& sound,
                mk::ReplayRecorder* recorder) {
  // A screenshot needs no display: draw off-screen unless a driver is chosen.
  if (o.screenshot && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::SdlPlatform platform;
  std::string error;
  if (!platform.Open({"Mergekeep", o.windowWidth, o.windowHeight, true}, error)) {
    std::fprintf(stderr, "mergekeep: %s\n", error.c_str());
    return 1;
  }
  eng::SdlAudio speaker;  // silent, with one line, where no device exists
  if (!o.screenshot) speaker.Start(sound.mixer);

  eng::GlRenderer renderer;  // after the platform: it goes first, while GL still exists
  const bool drawing = renderer.Init(error);
  // Without a renderer a normal run goes on with a plain window, but a screenshot would have no
  // pixels to read, so it fails.
  if (!drawing) {
    eng::Log::Error("renderer: " + error + "; showing an empty window");
    if (o.screenshot) return 1;
  } else {
    renderer.SetSources(eng::MakeUiRenderSources());
    engine.SetRenderer(&renderer);
  }
  engine.SetPlatform(&platform);
  eng::DebugPanel panel;  // F1
  if (!o.screenshot && panel.Init(platform.Window(), platform.GlContext()))
    platform.SetEventFilter([&panel](const SDL_Event& e) { return panel.ProcessEvent(e); });

  // A negative count means no limit. An explicit count also holds for a normal window, which then
  // closes by itself.
  const int frames = o.frames.value_or(o.screenshot ? kScreenshotFrames : -1);
  // Read just before the loop, so the time spent opening the window and renderer does not land in
  // the first delta.
  double last = platform.Seconds();
  int status = 0;
  for (int frame = 0; !engine.QuitRequested() && (frames < 0 || frame < frames); ++frame) {
    const double now = platform.Seconds();
    // Screenshots step like headless runs, so the same frames give the same picture.
    const float delta = o.screenshot ? kHeadlessStep : static_cast<float>(now - last);
    // The recorder gets the very delta that Tick gets, and the two calls bracket the tick.
    if (recorder) recorder->BeforeFrame(delta);
    engine.Tick(delta);
    if (recorder) recorder->AfterFrame();
    last = now;
    // No renderer fills the picture in this case, so the window gets a flat colour here.
    if (!drawing) platform.Clear({0.62f, 0.84f, 0.95f, 1.f});
    panel.Draw();
    // Taken on the last frame (frame 59 of 60) and before Present, because a buffer swap may leave
    // the back buffer's pixels undefined. A failed save sets the status but still lets the
    // shutdown below run.
    if (o.screenshot && frame + 1 == frames) {
      const auto saved = eng::SavePng(*o.screenshot, renderer.ReadPixels());
      if (!saved) {
        std::fprintf(stderr, "mergekeep: %s\n", saved.Error().c_str());
        status = 1;
      } else {
        eng::Log::Info("Saved screenshot " + *o.screenshot);
      }
    }
    platform.Present();
    // Screenshot runs do not pace themselves: their step is fixed, so waiting would add nothing
    // but time.
    if (!o.screenshot) platform.WaitForNextFrame(eng::Time::TargetFrameRate());
  }
  // The filter holds a reference to the panel, so it goes before the panel shuts down.
  platform.SetEventFilter(nullptr);
  panel.Shutdown();
  speaker.Stop();
  // The engine still runs its quit step in main, after these locals are gone; clearing both
  // pointers keeps it from reaching them.
  engine.SetPlatform(nullptr);
  engine.SetRenderer(nullptr);
  return status;
}

}  // namespace

// Gives 2 when the command line or a needed folder is unusable, and 1 when loading content or
// writing output fails. The other commands return early; what remains is play, which sets up
// folders, then content, then the engine, and closes down after the run.
int main(int argc, char** argv) {
  const mk::ParseResult parsed = mk::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "mergekeep: %s\n", parsed.error.c_str());
    return 2;
  }
  const mk::Options& o = parsed.options;
  if (o.help) {
    std::fputs(mk::UsageText(o.command).c_str(), stdout);
    return 0;
  }
  // These commands return before the data folder override, the content load and the engine further
  // down, and each gets just the options, the content folder and the streams.
  if (o.command == "script" || o.command == "simulate" || o.command == "replay") {
    const auto folder = mk::DefaultContentFolder(mk::ExecutablePath(argv[0]));
    if (!folder) {
      std::fprintf(stderr, "mergekeep: no content folder found; set MERGEKEEP_CONTENT_DIR\n");
      return 2;
    }
    if (o.verbose) eng::Log::SetConsoleLevel(eng::LogLevel::Debug);
    if (o.command == "simulate") return mk::RunSimulateCommand(o, *folder, std::cout, std::cerr);
    if (o.command == "replay") return mk::RunReplayCommand(o, *folder, std::cout, std::cerr);
    mk::OffscreenCapture capture;
    // Captures by reference, which holds because capture lives until RunScriptCommand returns.
    // Without a current engine it answers false and draws nothing.
    const mk::ScreenshotTaker shoot = [&capture](const std::filesystem::path& file, std::string& message) {
      return eng::Engine::HasCurrent() && capture.Capture(eng::Engine::Current(), file, message);
    };
    return mk::RunScriptCommand(o, *folder, shoot, std::cout, std::cerr);
  }
  if (o.command == "validate-content") {
    // A folder named on the command line wins over the environment variable and the search.
    const auto folder = o.contentDir ? std::optional<std::filesystem::path>(*o.contentDir)
                                     : mk::DefaultContentFolder(mk::ExecutablePath(argv[0]));
    if (!folder) {
      std::fprintf(stderr, "mergekeep: no content folder found; pass DIR or set MERGEKEEP_CONTENT_DIR\n");
      return 2;
    }
    return mk::ValidateContent(*folder, std::cout, std::cerr);
  }
  // A headless run has no window to close, and RunHeadless is handed *o.frames, so the count must
  // exist before going on.
  if (o.headless && !o.frames) {
    std::fprintf(stderr, "mergekeep: --headless needs --frames N (how many frames to run)\n");
    return 2;
  }
  if (o.verbose) eng::Log::SetConsoleLevel(eng::LogLevel::Debug);
  // The override comes before the first Path() call below, which tests the folder so that the
  // later Value() can rely on it.
  if (o.dataDir) eng::DataFolder::SetOverride(*o.dataDir);
  if (const auto folder = eng::DataFolder::Path(); !folder) {
    std::fprintf(stderr, "mergekeep: %s\n", folder.Error().c_str());
    return 2;
  }

  const auto contentFolder = mk::DefaultContentFolder(mk::ExecutablePath(argv[0]));
  if (!contentFolder) {
    std::fprintf(stderr, "mergekeep: no content folder found; set MERGEKEEP_CONTENT_DIR\n");
    return 2;
  }
  // What a bug report needs first: where the saves and the content are.
  eng::Log::Info("Mergekeep started: saves in " + eng::DataFolder::Path().Value().string() + ", content in " +
                 contentFolder->string());
  // A replay starts from the saves as they are before the content wakes (and writes) them.
  mk::Replay recording;
  // Keeps the run's starting point with its frames: the same seed the engine gets below, a hash of
  // the content, and the saves.
  if (o.record) {
    recording.seed = o.seed;
    recording.contentHash = mk::HashText(mk::ContentHash(*contentFolder));
    if (const auto data = eng::DataFolder::Path()) recording.saves = mk::ReadSaves(data.Value());
  }
  // Content before the engine's scenes: the game scene reads it, and waking values reads their saves.
  auto content = mk::GameContent::Load(*contentFolder);
  if (!content) {
    std::fprintf(stderr, "mergekeep: %s\n", content.Error().c_str());
    return 1;
  }

  // Passes the address of the holder in main, not of the content itself, so it must be cleared
  // before main returns.
  mk::GameContent::SetOwner(&content.Value());
  mk::ContentWatcher::SetWatching(o.watchContent);
  mk::DebugOptions::OnStartup();

  // The desktop's analytics go to a file in the data folder.
  eng::AnalyticsFileSink analytics;
  eng::ScopedAnalyticsSink analyticsScope(analytics);

  // Declared before the engine, so it is destroyed after it.
  mk::GameSound sound;
  eng::Engine engine({.seed = o.seed});
  eng::Screen::SetSize(o.windowWidth, o.windowHeight);
  mk::RegisterGameScenes(engine.Scenes());
  engine.Scenes().LoadScene(mk::kStartSceneIndex);

  std::optional<mk::ReplayRecorder> recorder;
  // Built once the start scene has been requested and before any frame runs. The recording is
  // moved in, so from here it is read through Recorded().
  if (o.record) recorder.emplace(engine, *content.Value(), std::move(recording));
  int status = o.headless ? RunHeadless(engine, *o.frames)
                          : RunWindowed(engine, o, sound, recorder ? &*recorder : nullptr);
  if (recorder) {
    // Finish comes before Recorded() is saved and before the engine quits. A replay that cannot be
    // written ends the program with 1, whatever the run returned.
    recorder->Finish();
    if (const auto saved = mk::SaveReplay(recorder->Recorded(), *o.record); !saved) {
      std::fprintf(stderr, "mergekeep: %s\n", saved.Error().c_str());
      engine.Quit();
      return 1;
    }
    eng::Log::Info("Recorded " + std::to_string(recorder->Recorded().deltas.size()) + " frames to " +
                   *o.record);
  }
  engine.Quit();  // the app-quit notification: the game saves here
  mk::DebugOptions::OnShutdown();
  mk::GameContent::SetOwner(nullptr);
  mk::GameContent::DropRetired();
  // Asked after Quit, so failures from the saves made there are included. A windowed run just
  // prints them; a headless run also changes its exit status, unless it already has an error to
  // report.
  if (const std::string failed = mk::SaveHealth::Summary(); !failed.empty()) {
    std::fprintf(stderr, "mergekeep: %s\n", failed.c_str());
    if (o.headless && status == 0) status = mk::kSaveFailedExit;
  }
  return status;
}
