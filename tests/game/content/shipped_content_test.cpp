// The content the game ships must load, and hold what the game starts from.
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/data/BaseData.h"
#include "game/data/CellData.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/UnitData.h"
#include "game/defense/WavePackSO.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelSO.h"
#include "game/level/LevelSettingSO.h"
#include "game/units/UnitActionSO.h"

namespace mk {
namespace {

TEST(ShippedContent, ValidatesAndHoldsTheFarm) {
  AssetDatabase db;
  const ContentLoadReport report = LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db);
  for (const ContentError& e : report.errors.All()) ADD_FAILURE() << e.Text();
  ASSERT_TRUE(report.Ok());

  // Merge lines: start at units nothing merges into; each must run five levels or more. Towers run
  // three levels; enemies and turrets merge into nothing. Boosters fire; group-merge kinds are removed
  // in bunches and have no line.
  const auto defense = [](const UnitData* u) {
    const std::string& t = u->unitPrefab.name;
    return t == "Tower" || t == "Enemy" || t == "ItemModel";
  };
  std::vector<const UnitData*> starts;
  for (const UnitData* u : db.All<UnitData>()) {
    if (defense(u)) continue;
    if (u->prefabDataType == PrefabDataTypes::Boaster) {
      EXPECT_FALSE(u->actions.empty()) << u->Name() << " is a booster that never fires";
      continue;
    }
    const bool groupMerge = !u->actions.empty() && u->actions[0]->unitActionPrefab.name == "NeiMergeAction";
    if (groupMerge && !u->evolutionPrefabData) continue;
    bool reached = false;
    for (const UnitData* other : db.All<UnitData>()) reached = reached || other->evolutionPrefabData == u;
    if (!reached) starts.push_back(u);
  }
  EXPECT_GE(starts.size(), 3u);
  for (const UnitData* u : starts) {
    int levels = 0;
    for (const PrefabData* at = u; at; at = dynamic_cast<const UnitData*>(at)->evolutionPrefabData) ++levels;
    EXPECT_GE(levels, 5) << u->Name();
  }

  int blocks = 0, shelters = 0;
  for (const CellData* c : db.All<CellData>()) {
    if (c->prefabDataType == PrefabDataTypes::Cell) {
      ++blocks;
      EXPECT_FALSE(c->rewardData.empty()) << c->Name() << " breaks without a reward";
    }
    shelters += c->prefabDataType == PrefabDataTypes::Shelter;
  }
  EXPECT_GE(blocks, 3);
  EXPECT_GE(shelters, 1);
  EXPECT_FALSE(db.All<PrefabDataPackSO>().empty());
  for (const char* key : {"Coin", "Star", "Level", "FakeLevel", "LevelName", "Score", "HighScore"})
    EXPECT_NE(db.Find<BaseData>(key), nullptr) << key;
}

// Every shipped level can be won: each collect goal has at least that many blocks on its board.
TEST(ShippedContent, LevelsAreListedAndTheirGoalsReachable) {
  AssetDatabase db;
  ASSERT_TRUE(LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db).Ok());
  const LevelCollectorSO* list = db.Find<LevelCollectorSO>("LevelCollector");
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->Count(), 3);
  int tallest = 0;
  for (const LevelSO* level : list->levels) {
    SCOPED_TRACE(level->Name());
    ASSERT_NE(level->levelSettingSO, nullptr);
    EXPECT_FALSE(level->levelSettingSO->levelStartAction.Empty());
    // Tower-defence levels are won by their last wave, not by goals.
    if (level->wavePack) continue;
    EXPECT_FALSE(level->levelCompleteMission.empty());
    EXPECT_FALSE(level->levelCompleteRewards.empty());
    const GridSettings& grid = level->gridSettings;
    tallest = std::max(tallest, grid.boardSettings.gridHeight);
    EXPECT_EQ(static_cast<int>(grid.initialGridBoards.size()),
              grid.boardSettings.gridWidth * grid.boardSettings.gridHeight);
    for (const MissionData& goal : level->levelCompleteMission) {
      int blocks = 0;
      for (const InitialGridBoard& b : grid.initialGridBoards)
        if (b.gridState == GridState::Cell)
          blocks += static_cast<int>(std::count(b.cells.begin(), b.cells.end(), goal.data.prefabData));
      EXPECT_GE(blocks, std::max(goal.missionAmount, 1)) << goal.data.prefabData->Name();
    }
  }
  EXPECT_GE(tallest, 10) << "a board tall enough for its bottom rows to clear";
}

// At least three tower-defence levels, each with more waves than the one before, between merge levels;
// three enemy kinds and three tower lines of three levels.
TEST(ShippedContent, TowerDefenceLevelsRiseInWavesBetweenMergeLevels) {
  AssetDatabase db;
  ASSERT_TRUE(LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db).Ok());
  const LevelCollectorSO* list = db.Find<LevelCollectorSO>("LevelCollector");
  ASSERT_NE(list, nullptr);
  int defenseLevels = 0, lastWaves = 0;
  for (std::size_t i = 0; i < list->levels.size(); ++i) {
    const LevelSO* level = list->levels[i];
    if (!level->wavePack) continue;
    SCOPED_TRACE(level->Name());
    ++defenseLevels;
    EXPECT_GT(level->wavePack->WaveCount(), lastWaves);
    lastWaves = level->wavePack->WaveCount();
    ASSERT_GT(i, 0u);
    EXPECT_EQ(list->levels[i - 1]->wavePack, nullptr) << "a merge level comes before it";
    EXPECT_NE(level->enemyPaths, nullptr);
  }
  EXPECT_GE(defenseLevels, 3);
  int enemies = 0, lines = 0;
  for (const UnitData* u : db.All<UnitData>()) {
    enemies += u->unitPrefab.name == "Enemy";
    if (u->unitPrefab.name != "Tower") continue;
    bool reached = false;
    for (const UnitData* other : db.All<UnitData>()) reached = reached || other->evolutionPrefabData == u;
    if (reached) continue;
    int levels = 0;
    for (const PrefabData* at = u; at; at = dynamic_cast<const UnitData*>(at)->evolutionPrefabData) ++levels;
    lines += levels >= 3;
  }
  EXPECT_GE(enemies, 3);
  EXPECT_GE(lines, 3);
}

}  // namespace
}  // namespace mk
