// A headless game scene on the shipped content, with a level built, for the
// benchmarks that time a level's frames or build it again and again.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// Makes `level`'s design a width x height board tiled with its own cells (the
// shipped mix of blocks, units and open cells, repeated), for frames on boards
// larger than any level ships.
inline void TileBoard(LevelSO& level, int width, int height) {
  GridSettings& grid = level.gridSettings;
  const BoardSettings from = grid.boardSettings;
  std::vector<InitialGridBoard> pattern(static_cast<std::size_t>(from.gridWidth * from.gridHeight));
  for (const InitialGridBoard& cell : grid.initialGridBoards)
    pattern[static_cast<std::size_t>(cell.z * from.gridWidth + (cell.x - from.GetStartValue()))] = cell;
  grid.boardSettings.gridWidth = width;
  grid.boardSettings.gridHeight = height;
  grid.initialGridBoards.clear();
  for (int z = 0; z < height; ++z)
    for (int c = 0; c < width; ++c) {
      InitialGridBoard cell =
          pattern[static_cast<std::size_t>((z % from.gridHeight) * from.gridWidth + c % from.gridWidth)];
      cell.x = cell.initialGridBoardData.x = grid.boardSettings.GetStartValue() + c;
      cell.z = cell.initialGridBoardData.z = z;
      grid.initialGridBoards.push_back(std::move(cell));
    }
  level.GetBoardData().ClearBoardData();
}

}  // namespace mk::bench
