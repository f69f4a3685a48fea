// Every save kind read from a file of any content: a value, a container, a
// level's saved board (turned back into cell descriptions, as a resumed
// level does) and the journal of an interrupted save. The first byte picks
// the kind; the rest is the file. Saves live in memory here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/MemoryFileSystem.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/grid/BoardData.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"

namespace {

struct World {
  eng::MemoryFileSystem memory;
  eng::ScopedFileSystem scope{memory};
  std::unique_ptr<mk::GameContent> content;
};

World& TheWorld() {
  static World world;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleEnabled(false);
  eng::DataFolder::SetOverride("/fuzz/data");
  auto content = mk::GameContent::Load(MERGEKEEP_SOURCE_DIR "/content");
  if (!content) __builtin_trap();
  TheWorld().content = std::move(content).Value();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  World& world = TheWorld();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  mk::LevelSO* level = world.content->Levels()->levels.front();
  switch (data[0] % 4) {
    case 0:
      world.memory.Put("/fuzz/data/Coin.json", text);
      world.content->Db().Find<mk::BaseData>("Coin")->LoadData();
      break;
    case 1:
      world.memory.Put("/fuzz/data/" + world.content->LevelData()->fileName + ".json", text);
      world.content->LevelData()->LoadData();
      break;
    case 2: {
      world.memory.Put("/fuzz/data/" + level->fileName + ".json", text);
      level->LoadData();
      std::vector<mk::InitialGridBoard> cells = level->GetBoardData().GetInitialGridBoard();
      level->gridSettings.LoadData(cells);
      break;
    }
    default:
      world.memory.Put("/fuzz/data/" + std::string(eng::Files::kJournalName), text);
      eng::Files::FinishInterruptedSave();
      break;
  }
  return 0;
}
