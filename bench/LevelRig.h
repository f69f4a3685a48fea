// A headless game scene on the shipped content, with a level built, for the
// benchmarks that time a level's frames or build it again and again.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataFolder.h"
#include "game/boot/GameContent.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/scenes/GameScenes.h"

namespace mk::bench {

struct LevelRig {
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("mergekeep-level-bench-" + std::to_string(::getpid()));
  eng::LogCapture quiet;
  std::unique_ptr<GameContent> content;
  std::unique_ptr<eng::Engine> engine;

  LevelRig() {
    std::filesystem::create_directories(data);
    eng::DataFolder::SetOverride(data);
    content = std::move(GameContent::Load(MERGEKEEP_SOURCE_DIR "/content").Value());
    engine = std::make_unique<eng::Engine>();
    RegisterGameScenes(engine->Scenes());
    engine->Scenes().LoadScene(kGameSceneIndex);
    engine->RunFrames(2);
  }
  ~LevelRig() {
    engine.reset();
    content.reset();
    eng::DataFolder::ClearOverride();
    std::filesystem::remove_all(data);
  }
  LevelSO* Level(int id) const { return content->Levels()->levels[static_cast<std::size_t>(id)]; }
};

// Level_003, the tallest shipped board (7 x 12).
inline constexpr int kTallLevel = 2;

}  // namespace mk::bench
