// The game from the player's side, headless: first start, resume, progression
// through the level list and a broken save, each on a fresh data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "game/data/BaseData.h"
#include "game/data/LevelDataSO.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

GridSystem& Board() { return *GridManager::Instance()->GetGridSystem(); }

// Every cell shows what its design entry says: the state, and for units the kind on it.
void ExpectBoardAsDesigned(const LevelSO& level) {
  const GridSettings& design = level.gridSettings;
  ASSERT_EQ(Board().Cells().size(), design.initialGridBoards.size());
  for (const InitialGridBoard& entry : design.initialGridBoards) {
    GridCell* cell = Board().GetGridCell({entry.x, entry.z});
    ASSERT_NE(cell, nullptr) << entry.x << "," << entry.z;
    EXPECT_EQ(cell->GetGridState(), entry.gridState) << cell->GetGridPosition().ToString();
    if (entry.gridState == GridState::Unit) {
      ASSERT_NE(cell->GetBaseUnit(), nullptr) << cell->GetGridPosition().ToString();
      EXPECT_EQ(static_cast<const void*>(cell->GetBaseUnit()->GetUnitSo()), entry.units.front());
    }
  }
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Value(GameHarness& game, DataTypes key) {
  return std::stoi(game.Content().LevelData()->GetObjectData(key)->parameters.Value);
}

TEST(LevelSpineFlow, FirstRunCreatesEverySaveFileAndBuildsTheFirstLevelFromItsDesign) {
  GameHarness game;
  game.Start();
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
  ASSERT_NE(game.BuiltLevel(), nullptr);
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels.front());
  ExpectBoardAsDesigned(*game.BuiltLevel());
  // The board data now mirrors the design, one entry per position.
  EXPECT_EQ(game.BuiltLevel()->GetBoardData().initialGridBoardData.size(),
            game.BuiltLevel()->gridSettings.initialGridBoards.size());

  for (GameDataSO* container : game.Content().Containers()) {
    EXPECT_TRUE(std::filesystem::exists(game.SaveFile(container->fileName))) << container->fileName;
    for (BaseData* value : container->baseDataSoArray)
      EXPECT_TRUE(std::filesystem::exists(game.SaveFile(value->Name()))) << value->Name();
  }
  for (LevelSO* level : game.Content().Levels()->levels)
    EXPECT_TRUE(std::filesystem::exists(game.SaveFile(level->fileName))) << level->fileName;
}

TEST(LevelSpineFlow, QuittingMidLevelAndStartingAgainResumesTheSavedBoard) {
  GameHarness game;
  game.Start();
  // Play changes a cell: the unit on it goes and the cell is free.
  GridCell* played = nullptr;
  for (GridCell* cell : Board().Cells())
    if (cell->GetGridState() == GridState::Unit) {
      played = cell;
      break;
    }
  ASSERT_NE(played, nullptr);
  const GridPosition at = played->GetGridPosition();
  played->GetBaseUnit()->DestroyUnit();
  played->SetGridState(GridState::Empty);
  game.Seconds(0.5f);

  game.Restart();
  EXPECT_TRUE(game.Logged("Using Board Data!"));
  EXPECT_TRUE(game.Logged("Level:" + game.BuiltLevel()->Name()));
  EXPECT_EQ(Board().GetGridCell(at)->GetGridState(), GridState::Empty);
  EXPECT_EQ(Board().GetGridCell(at)->GetBaseUnit(), nullptr);
  // Everything else stands as designed.
  int differing = 0;
  for (const InitialGridBoard& entry : game.BuiltLevel()->gridSettings.initialGridBoards)
    differing += Board().GetGridCell({entry.x, entry.z})->GetGridState() != entry.gridState;
  EXPECT_EQ(differing, 1);
}

TEST(LevelSpineFlow, WinningMovesThroughTheListThenReplaysFromFakeLevel) {
  GameHarness game;
  game.Start();
  const auto& levels = game.Content().Levels()->levels;
  const int count = static_cast<int>(levels.size());
  ASSERT_GE(count, 3);
  // Ids played: 0 .. count - 1, then FakeLevel (1) and on; past the end it wraps to 1, never 0 or count.
  auto expected = [count](int round) { return round < count ? round : 1 + (round - count) % (count - 1); };
  for (int round = 0; round < 2 * count + 1; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(game.BuiltLevel(), levels[expected(round)]);
    EXPECT_EQ(Value(game, DataTypes::LevelName), round + 1);
    LevelDataManager::Instance()->GoNextLevel();
    game.Frames(2);  // the scene reload, then the next level's first frame
  }
}

TEST(LevelSpineFlow, ABrokenValueFileIsMovedAsideAndTheOtherFilesKeepTheirValues) {
  GameHarness game;
  game.Start();
  LevelDataManager::Instance()->GoNextLevel();  // Level 1 on disk
  game.Frames(2);
  game.Quit();
  const std::string levelBefore = ReadFile(game.SaveFile("Level"));
  { std::ofstream(game.SaveFile("Coin")) << "{\"Value\": \"12"; }

  game.Start();
  EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "Coin.json.corrupt"));
  EXPECT_EQ(ReadFile(game.DataDir() / "Coin.json.corrupt"), "{\"Value\": \"12");
  auto* coin = game.Content().Db().Find<BaseData>("Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->parameters.Value, "100") << "the design's default";
  EXPECT_EQ(ReadFile(game.SaveFile("Level")), levelBefore);
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[1]) << "progress survives";
}

}  // namespace
}  // namespace mk
