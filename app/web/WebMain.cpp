// mergekeep in a browser: the same engine, content and scenes as the desktop
// program, on the page's canvas. The page passes its query (?seed=7&verbose)
// as the command line; saves live in the browser's IndexedDB.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSound.h"
#include "app/Options.h"
#include "app/web/WebHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/web/WebAudio.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRenderSources.h"
#include "game/boot/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace {

// Where the page's packed files and the browser's storage sit in emscripten's file system.
constexpr const char* kContentFolder = "/content";
constexpr const char* kDataFolder = "/data";
constexpr const char* kCanvas = "#canvas";
// A hidden tab gets no frames; when it comes back, the gap is not played as one long frame.
constexpr double kLongestFrame = 0.25;

struct WebGame {
  mk::GameSound sound;
  std::unique_ptr<mk::GameContent> content;
  std::optional<eng::Engine> engine;
  eng::WebPlatform platform;
  eng::WebAudio speaker;
  eng::GlRenderer renderer;
  double last = 0;  // ms of the last frame
  std::uint64_t seed = 0;
};

WebGame* g_game = nullptr;

void Frame(void*) {
  WebGame& game = *g_game;
  const double now = eng::WebPlatform::NowMilliseconds();
  // rAF runs at the display's rate; keep to the game's frame rate when it asks for less.
  const int fps = eng::Time::TargetFrameRate();
  if (fps > 0 && now - game.last < 1000.0 / fps - 2.0) return;
  const double delta = std::min(kLongestFrame, (now - game.last) / 1000.0);
  game.last = now;
  game.engine->Tick(static_cast<float>(delta));
  mk::web::FrameDrawn(eng::WebPlatform::NowMilliseconds() - now);
}

// Content and scenes once the saves have been read in.
void StartGame() {
  WebGame& game = *g_game;
  auto content = mk::GameContent::Load(kContentFolder);
  if (!content) {
    mk::web::ShowProblem("The game's content is broken:\n" + content.Error());
    return;
  }
  game.content = std::move(content.Value());
  std::string error;
  if (!game.platform.Open(kCanvas, error)) {
    mk::web::ShowProblem("This browser cannot show the game: " + error);
    return;
  }
  if (!game.renderer.Init(error)) {
    mk::web::ShowProblem("This browser cannot draw the game: " + error);
    return;
  }
  game.renderer.SetSources(eng::MakeUiRenderSources());

  game.engine.emplace(eng::EngineOptions{.seed = game.seed});
  eng::Engine& engine = *game.engine;
  eng::Screen::SetSize(game.platform.DrawableWidth(), game.platform.DrawableHeight());
  mk::RegisterGameScenes(engine.Scenes());
  engine.Scenes().LoadScene(mk::kStartSceneIndex);
  engine.SetRenderer(&game.renderer);
  engine.SetPlatform(&game.platform);
  game.platform.Attach(&engine);
  game.speaker.Start(game.sound.mixer);
  game.platform.OnUserGesture([] { g_game->speaker.Resume(); });
  mk::web::Attach(*game.content, game.platform);

  game.last = eng::WebPlatform::NowMilliseconds();
  emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

}  // namespace

int main(int argc, char** argv) {
  const mk::ParseResult parsed = mk::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  std::string problem = parsed.error;
  const mk::Options& o = parsed.options;
  if (problem.empty() &&
      (o.command != "play" || o.headless || o.frames || o.screenshot || o.record || o.dataDir || o.help))
    problem = "a page takes only seed and verbose";
  if (!problem.empty()) {
    mk::web::ShowProblem("mergekeep: " + problem);
    return 2;
  }
  if (o.verbose) eng::Log::SetConsoleLevel(eng::LogLevel::Debug);
  eng::DataFolder::SetOverride(kDataFolder);

  g_game = new WebGame();  // lives as long as the page
  g_game->seed = o.seed;
  eng::WebStorage::Open(kDataFolder, [](const std::string&) { StartGame(); });
  return 0;
}
