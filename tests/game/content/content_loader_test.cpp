/*
 * Writes small content folders, loads them and checks what ends up in the asset database as well
 * as what is reported. The first test traces one sound folder from JSON text to linked objects:
 * the fixture's Put writes the files, Load reads them into its database, and Find then looks
 * assets up by type and name. The later tests cover the edges: duplicate names, a kind with no
 * fields of its own, and a folder that does not exist. Pointers are compared directly, which
 * proves that a reference leads to the very asset the database holds.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "game/data/CellData.h"
#include "game/data/GameDataSO.h"
#include "game/data/GameEvent.h"
#include "game/data/LevelDataSO.h"
#include "game/data/PrefabDataPackSO.h"
#include "game/data/UiPrefabData.h"
#include "game/data/UnitData.h"

namespace mk {
namespace {

using test::ContentFolderTest;

// A small sound folder; references cross files in both directions.
constexpr const char* kValues = R"([
  {"kind": "DataSO", "name": "Coin", "dataValueTypes": "Int", "parameters": {"Value": "25", "TotalValue": "0"}},
  {"kind": "DataSO", "name": "Level"}, {"kind": "DataSO", "name": "FakeLevel"}, {"kind": "DataSO", "name": "LevelName"},
  {"kind": "LevelDataSO", "name": "LevelData", "baseDataSoArray": ["Level", "FakeLevel", "LevelName"]}
])";
// Chick names Hen before Hen is defined, so references inside one file may point forward too.
constexpr const char* kCatalogue = R"([
  {"kind": "UiPrefabData", "name": "Coin", "baseData": "Coin", "visual": {"shape": "cylinder", "color": "#ff8000"}},
  {"kind": "UnitData", "name": "Chick", "unitPrefab": "Unit", "evolutionPrefabData": "Hen",
   "visual": {"shape": "sphere", "size": [0.5, 0.5, 0.5],
              "parts": [{"shape": "cone", "color": "#000000", "size": [0.1, 0.1, 0.1], "offset": [0, 0, 0.3]}]},
   "attributes": {"health": 10, "lootWeight": 60, "constructTime": 4},
   "rewardData": [{"prefabData": "Coin", "value": 3, "show": true}]},
  {"kind": "UnitData", "name": "Hen", "prefabDataType": "Boaster", "unitPrefab": {"template": "Unit", "parameters": {"scale": 1.5}},
   "visual": {"shape": "capsule"}},
  {"kind": "CellData", "name": "Crate", "prefabDataType": "Cell", "cellPrefab": "CellBlock", "visual": {},
   "rewardData": [{"prefabData": "Chick", "value": 1, "saveInPrefabData": false}]}
])";
// Hen comes first although the catalogue defines Chick first, so the index checks below can tell
// pack order from catalogue order.
constexpr const char* kPack = R"({"kind": "PrefabDataPackSO", "name": "Units", "pDataList": ["Hen", "Chick"],
  "// note": "comments are keys starting with //"})";

TEST_F(ContentFolderTest, SoundFolderLoadsAndResolvesReferences) {
  Put("packs.json", kPack);  // sorted first: refers to entries not yet read
  Put("sub/catalogue.json", kCatalogue);
  Put("values.json", kValues);
  Put("README.md", "not content");
  const ContentLoadReport report = Load();
  ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(Lines(report));
  // Three JSON files; README.md is neither counted nor reported as bad JSON.
  EXPECT_EQ(report.files, 3);
  // One pack, four catalogue entries and five values.
  EXPECT_EQ(report.assets, 10);

  // Two assets share the name 'Coin', so the type asked for decides which one comes back.
  auto* coinValue = _db.Find<BaseData>("Coin");
  auto* coinItem = _db.Find<UiPrefabData>("Coin");
  ASSERT_TRUE(coinValue && coinItem);
  EXPECT_EQ(coinValue->parameters.Value, "25");
  EXPECT_EQ(coinItem->baseData, coinValue);
  EXPECT_EQ(_db.Find<UnitData>("Coin"), nullptr) << "a name finds only assets of the asked type";

  auto* chick = _db.Find<UnitData>("Chick");
  auto* hen = _db.Find<UnitData>("Hen");
  ASSERT_TRUE(chick && hen);
  EXPECT_EQ(chick->evolutionPrefabData, hen);
  EXPECT_EQ(hen->evolutionPrefabData, nullptr);
  // Chick's JSON leaves prefabDataType out, so this is the default for a UnitData.
  EXPECT_EQ(chick->prefabDataType, PrefabDataTypes::Unit);
  EXPECT_EQ(hen->prefabDataType, PrefabDataTypes::Boaster);
  EXPECT_EQ(hen->unitPrefab.name, "Unit");
  EXPECT_EQ(hen->unitPrefab.parameters.at("scale"), 1.5);
  EXPECT_EQ(chick->attributes.lootWeight, 60);
  EXPECT_EQ(chick->attributes.attackRange, 1.f);
  EXPECT_EQ(chick->attributes.constructTime, 4.f);
  ASSERT_EQ(chick->rewardData.size(), 1u);
  EXPECT_EQ(chick->rewardData[0].prefabData, coinItem);
  EXPECT_TRUE(chick->rewardData[0].saveInPrefabData);
  EXPECT_EQ(chick->rewardData[0].value, 3);
  ASSERT_EQ(chick->visual.parts.size(), 1u);
  EXPECT_EQ(chick->visual.parts[0].shape, VisualShape::Cone);
  EXPECT_EQ(chick->visual.parts[0].offset.z, 0.3f);
  // #ff8000 is 255, 128 and 0 in bytes, each divided by 255.
  EXPECT_EQ(coinItem->visual.color, eng::Vec3(1.f, 128.f / 255.f, 0.f));

  auto* crate = _db.Find<CellData>("Crate");
  ASSERT_TRUE(crate);
  // The crate has to switch this off: its reward is a unit, which has no data value to hold an
  // amount.
  EXPECT_FALSE(crate->rewardData.at(0).saveInPrefabData);
  EXPECT_EQ(crate->rewardData[0].prefabData, chick);

  auto* level = _db.Find<LevelDataSO>("LevelData");
  ASSERT_TRUE(level);
  // Asking for the base type finds the same object as asking for its own type.
  EXPECT_EQ(_db.Find<GameDataSO>("LevelData"), level);
  EXPECT_EQ(level->fileName, "LevelData") << "an empty fileName is the asset's name";
  EXPECT_EQ(level->baseDataSoArray.size(), 3u);

  auto* pack = _db.Find<PrefabDataPackSO>("Units");
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->At(0), hen);
  EXPECT_EQ(pack->IndexOf(chick), 1);
  // The pack holds two entries, so index 2 is just past the end and gives null.
  EXPECT_EQ(pack->At(2), nullptr);
  // Counts across the derived types: Coin, Chick, Hen and Crate.
  EXPECT_EQ(_db.All<PrefabData>().size(), 4u);
}

TEST_F(ContentFolderTest, NamesAreUniqueWithinAFamilyOnly) {
  Put("a.json", R"([{"kind": "DataSO", "name": "Coin"},
    {"kind": "UiPrefabData", "name": "Coin", "baseData": "Coin", "visual": {}},
    {"kind": "UnitData", "name": "Hen", "unitPrefab": "Unit", "visual": {}}])");
  Put("b.json", R"([{"kind": "DataSO", "name": "Coin"},
    {"kind": "CellData", "name": "Hen", "prefabDataType": "Cell", "cellPrefab": "C", "visual": {}}])");
  const ContentLoadReport report = Load();
  // The two 'Coin' assets inside a.json are no clash, being a value and a catalogue entry. 'Hen'
  // does clash although one is a UnitData and the other a CellData, as both are PrefabData.
  EXPECT_EQ(Lines(report),
            (std::vector<std::string>{
                "content/b.json: [0].name: duplicate name 'Coin' (DataSO in content/a.json: [0])",
                "content/b.json: [1].name: duplicate name 'Hen' (UnitData in content/a.json: [2])",
            }));
  EXPECT_EQ(_db.Find<PrefabData>("Hen"), _db.Find<UnitData>("Hen")) << "the first of a name stays";
}

TEST_F(ContentFolderTest, AGameEventIsANameAndNothingElse) {
  Put("events.json", R"([{"kind": "GameEvent", "name": "WaveAnnounced"},
                         {"kind": "GameEvent", "name": "BaseHit", "listeners": []}])");
  const ContentLoadReport report = Load();
  // Must stop the test on a wrong count, since the next line reads element 0.
  ASSERT_EQ(Lines(report).size(), 1u) << ::testing::PrintToString(Lines(report));
  EXPECT_NE(Lines(report)[0].find("[1].listeners"), std::string::npos) << Lines(report)[0];
  ASSERT_NE(_db.Find<GameEvent>("WaveAnnounced"), nullptr);
  EXPECT_EQ(_db.Find<GameEvent>("WaveAnnounced")->Name(), "WaveAnnounced");
}

TEST_F(ContentFolderTest, MissingFolderIsOneError) {
  // Calls the loader directly because the fixture's Load is tied to Root().
  const ContentLoadReport report = LoadContent(Root() / "nope", StandardContentKinds(), _db);
  ASSERT_EQ(report.errors.Count(), 1);
  EXPECT_NE(report.errors.All()[0].Text().find("not a folder of content"), std::string::npos);
}

}  // namespace
}  // namespace mk
