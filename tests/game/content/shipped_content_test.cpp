// The content the game ships must load, and hold what the game starts from.
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/data/BaseData.h"
#include "game/data/CellData.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/UnitData.h"

namespace mk {
namespace {

TEST(ShippedContent, ValidatesAndHoldsTheFarm) {
  AssetDatabase db;
  const ContentLoadReport report = LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db);
  for (const ContentError& e : report.errors.All()) ADD_FAILURE() << e.Text();
  ASSERT_TRUE(report.Ok());

  // Merge lines: start at units nothing merges into; each must run five levels or more.
  std::vector<const UnitData*> starts;
  for (const UnitData* u : db.All<UnitData>()) {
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

}  // namespace
}  // namespace mk
