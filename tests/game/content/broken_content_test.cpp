// Each broken folder must report every one of its errors, with file and path.
#include <gtest/gtest.h>

#include "ContentFolder.h"

namespace mk {
namespace {

// One row of the table below: the files of a broken folder and the report they must produce. A row
// says nothing about assets that did load, since these cases judge a folder by its error texts
// alone.
struct BrokenCase {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table and
  // made of letters, digits and underscores.
  const char* label;
  // Maps a path below the content folder to that file's text. Put makes the subfolders, so
  // 'levels/level_004.json' works as a key and comes back in the errors as
  // 'content/levels/level_004.json'. A map sorts its keys, so files are written in path order
  // whatever order a case lists them in.
  std::map<std::string, std::string> files;
  // The order is the loader's and is not simply the position in the text. Files follow path order:
  // ReferencesAcrossFiles lists the level file first, yet expects cells.json, then
  // levels/level_004.json, then units.json. Within a file, an error about a later asset can come
  // before one about an earlier asset: DefenseLimits expects the bad paths of [2] ahead of the
  // unknown 'Wolf' of [1]. The number in brackets is the asset's place in the file's array, from
  // 0; a file holding a single object has none, as in 'content/good.json: parameters.Value'.
  std::vector<std::string> errors;  // exactly these, in this order
};

// Joins the temporary folder and database of the base fixture with a table row as parameter. Each
// row therefore runs as a test of its own, with an empty folder and database, and one row's broken
// assets can't cause duplicate names or save file clashes in the next.
class BrokenContent : public test::ContentFolderTest, public ::testing::WithParamInterface<BrokenCase> {};

// Holds the loader to collecting errors instead of stopping at the first. In EntryRules the entry
// [0] alone yields seven, from its missing prefabDataType down to the cellPrefab without a
// template, and [1] and [2] are still checked after it.
TEST_P(BrokenContent, ReportsEveryErrorWithFileAndPath) {
  // The whole folder has to exist before the single Load below, because a reference may point into
  // another file: the level's 'Crate' is defined in cells.json.
  for (const auto& [file, text] : GetParam().files) Put(file, text);
  const ContentLoadReport report = Load();
  // Comparing whole vectors makes a missing, extra, reworded or reordered error fail the case. A
  // change to a message or to the order of the loader's checks therefore means updating the table
  // too.
  EXPECT_EQ(Lines(report), GetParam().errors);
}

// The fields a UnitData can't do without; EntryRules shows both errors for a 'Hen' that lacks
// them. Splicing them in keeps a case down to the errors it is about. The text has no outer braces
// and no comma at either end, so the JSON around it must supply them. It is a plain character
// pointer, so one side of each + has to be a std::string, which is why the cases wrap their first
// piece.
constexpr const char* kUnit = R"("unitPrefab": "Unit", "visual": {})";

// Some expectations follow from numbers. In KindsAndNames the last name has 126 letters, within
// the 128 byte limit, but '.json' makes it 131. 'Star.' likewise fails only once the suffix turns
// it into 'Star..json', which contains '..'. DefenseLimits has two waves and one towerOrderList
// entry, so the counts differ, and its absent rightTwoPaths counts as 0 paths. In MergeLineLoops A
// leads to B and B back to A, so the loop is reported once for each member. A new asset kind must
// also be added to the two kind lists in KindsAndNames.
const BrokenCase kCases[] = {
    {"FieldTypesAndUnknownFields",
     {{"catalogue/units.json", std::string(R"([{"kind": "UnitData", "name": "Hen", )") + kUnit + R"(},
         {"kind": "UnitData", "name": "Goose", )" +
                                   kUnit + R"(, "attributes": {"damage": "ten", "lootWeight": 150},
          "evolutionPrefabData": 3, "colour": "#fff"}])"}},
     {R"(content/catalogue/units.json: [1].attributes.damage: expected a number, got "ten")",
      "content/catalogue/units.json: [1].attributes.lootWeight: is a percentage: 0 to 100",
      "content/catalogue/units.json: [1].evolutionPrefabData: expected a string, got 3",
      "content/catalogue/units.json: [1].colour: unknown field (misspelt, or not used by this kind)"}},
    {"ReferencesAcrossFiles",
     {{"levels/level_004.json",
       R"({"kind": "PrefabDataPackSO", "name": "Cells", "pDataList": ["Crate", "crate_9", "Crate", "Hen"]})"},
      {"cells.json", R"({"kind": "CellData", "name": "Crate", "prefabDataType": "Cell", "cellPrefab": "Block",
         "visual": {}, "rewardData": [{"prefabData": "Hen", "value": 1}, {"prefabData": "Gold"}]})"},
      {"units.json", std::string(R"([{"kind": "UnitData", "name": "Hen", )") + kUnit +
                         R"(, "evolutionPrefabData": "Coin"}, {"kind": "DataSO", "name": "Coin"}])"}},
     {"content/cells.json: rewardData[0].prefabData: 'Hen' has no data value to hold the amount; name a "
      "UiPrefabData or set saveInPrefabData to false",
      "content/cells.json: rewardData[1].prefabData: no catalogue entry 'Gold'",
      "content/levels/level_004.json: pDataList[1]: no catalogue entry 'crate_9'",
      "content/levels/level_004.json: pDataList[2]: 'Crate' is already in the pack at [0]",
      "content/units.json: [0].evolutionPrefabData: no catalogue entry 'Coin' (that name is a DataSO)"}},
    {"KindsAndNames",
     {{"a.json", R"([{"name": "A"}, {"kind": "Widget", "name": "B"}, {"kind": "DataSO"}, 7,
                     {"kind": "DataSO", "name": "../escape"}, {"kind": "DataSO", "name": "Star."},
                     {"kind": "DataSO", "name": "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"}])"},
      {"b.json", "\"just text\""}},
     {"content/a.json: [0].kind: missing; one of DataSO, LevelDataSO, ScoreDataSo, MonetizationDataSo, "
      "GameEvent, UnitData, "
      "CellData, UiPrefabData, DiceSO, DicePackSO, PrefabDataPackSO, GridEditorDataSO, LevelSettingSO, LevelSO, "
      "LevelCollectorSO, UnitActionSO, UnitSlotTypeSO, TimeDataSO, WavePackSO, EnemyPathsSO",
      "content/a.json: [1].kind: unknown kind 'Widget'; one of DataSO, LevelDataSO, ScoreDataSo, "
      "MonetizationDataSo, GameEvent, UnitData, CellData, UiPrefabData, DiceSO, DicePackSO, PrefabDataPackSO, "
      "GridEditorDataSO, LevelSettingSO, LevelSO, LevelCollectorSO, UnitActionSO, UnitSlotTypeSO, "
      "TimeDataSO, WavePackSO, EnemyPathsSO",
      "content/a.json: [2].name: missing; every asset needs a name unique within its kind",
      "content/a.json: [3]: expected an asset object, got 7",
      "content/a.json: [4].name: cannot name a save file: unsafe file name '../escape.json': file names may "
      "not contain path separators or '..'",
      // Names that are fine on their own but not as "<name>.json".
      "content/a.json: [5].name: cannot name a save file: unsafe file name 'Star..json': file names may not "
      "contain path separators or '..'",
      "content/a.json: [6].name: cannot name a save file: unsafe file name '" + std::string(126, 'n') +
          ".json': file "
          "names may be at most 128 bytes long",
      R"(content/b.json: expected an asset object or an array of them, got "just text")"}},
    {"BadJsonStillChecksTheOtherFiles",
     {{"bad.json", "{\"kind\": \"DataSO\",\n  \"name\": }"},
      {"good.json",
       R"({"kind": "DataSO", "name": "Coin", "dataValueTypes": "Float", "parameters": {"Value": "1,5"}})"}},
     {"content/bad.json: line 2, column 11: syntax error while parsing value - unexpected '}'; expected '[', "
      "'{', "
      "or a literal",
      "content/good.json: parameters.Value: '1,5' is not a value of its kind"}},
    {"EntryRules",
     {{"e.json", R"([{"kind": "CellData", "name": "Crate", "cellPrefab": {"parameters": 2},
                      "visual": {"shape": "blob", "color": "red", "size": [1, 0, 1], "parts": [{"shape": 1}]}},
                     {"kind": "UnitData", "name": "Hen", "prefabDataType": "Shelter"},
                     {"kind": "UiPrefabData", "name": "Gem", "visual": {}}])"}},
     {"content/e.json: [0]: missing 'prefabDataType'; one of Cell, Shelter",
      "content/e.json: [0].visual.shape: 'blob' is not one of box, roundedBox, sphere, capsule, cylinder, "
      "cone",
      "content/e.json: [0].visual.color: 'red' is not a colour; write #rrggbb",
      "content/e.json: [0].visual.size: every side must be above 0",
      "content/e.json: [0].visual.parts[0].shape: expected a string, got 1",
      "content/e.json: [0].cellPrefab.parameters: expected an object, got 2",
      "content/e.json: [0].cellPrefab: names no object template",
      "content/e.json: [1].prefabDataType: this kind of entry takes Unit, Boaster",
      "content/e.json: [1]: missing 'visual'; the model and icon are drawn from it",
      "content/e.json: [1]: missing 'unitPrefab'; name the unit's object template",
      "content/e.json: [2]: missing 'baseData'; name the data value holding the amount"}},
    {"ContainersAndSaveFiles",
     {{"d.json", R"([{"kind": "DataSO", "name": "Score"}, {"kind": "DataSO", "name": "Level_Data"},
                     {"kind": "ScoreDataSo", "name": "ScoreData", "baseDataSoArray": ["Score"]},
                     {"kind": "LevelDataSO", "name": "LevelData", "fileName": "Level_Data"}])"}},
     {"content/d.json: [2].baseDataSoArray: lacks 'HighScore', which the game looks up in this container",
      "content/d.json: [3]: missing 'baseDataSoArray'; it must list 'Level'",
      "content/d.json: [3]: missing 'baseDataSoArray'; it must list 'FakeLevel'",
      "content/d.json: [3]: missing 'baseDataSoArray'; it must list 'LevelName'",
      "content/d.json: [3]: save file 'Level_Data.json' is also written by content/d.json: [1]"}},
    {"DefenseLimits",
     {{"w.json", std::string(R"([{"kind": "UnitData", "name": "Fox", )") + kUnit + R"(},
                     {"kind": "WavePackSO", "name": "Waves", "towerOrderList": [{"units": ["Fox"]}],
                      "enemyWaves": [{"newWave": [{"waveUnits": [{"unit": "Fox", "spawnAmount": 2}]}]},
                                     {"newWave": [{"waveUnits": [{"unit": "Wolf"}]}]}]},
                     {"kind": "EnemyPathsSO", "name": "Paths", "leftPaths": [[[0, 0, 0], [1, 0, 0]], [[0, 0, 0]]],
                      "leftTwoPaths": [[[0, 0, 0], [1, 0, 0]], [[0, 0, 0], [2, 0, 0]]],
                      "rightPaths": [[[0, 0, 0], [1, 0, 0]], [[0, 0, 0], [2, 0, 0]]]}])"}},
     {"content/w.json: [2].leftPaths[1]: a path is a list of at least two points [x, y, z]",
      "content/w.json: [2].rightTwoPaths: holds 0 paths; every group needs at least two",
      "content/w.json: [1].enemyWaves[1].newWave[0].waveUnits[0].unit: no enemy (a UnitData) 'Wolf'",
      "content/w.json: [1].towerOrderList: has 1 entries for 2 waves; give every wave the towers placed before "
      "it"}},
    {"DiceKindsPacksAndPlacements",
     {{"d.json", std::string(R"([{"kind": "DiceSO", "name": "Red", "visual": {}},
                     {"kind": "DiceSO", "name": "Blue", "dicePrefab": "Dice", "visual": {}},
                     {"kind": "UnitData", "name": "Hen", )") + kUnit + R"(},
                     {"kind": "DicePackSO", "name": "Cup", "selectedDices": ["Blue", "Hen", "Gold"], "diceOrder": ["Red", 4]},
                     {"kind": "DicePackSO", "name": "Empty"},
                     {"kind": "DicePackSO", "name": "None", "selectedDices": []},
                     {"kind": "LevelSettingSO", "name": "Table", "features": [
                       {"featurePrefab": {"template": "DicePlacement", "parameters": {"dicePack": "Pot", "mainSlot": [1, 2], "slotSpace": "far"}}},
                       {"featurePrefab": {"template": "DicePlacement"}}]}])"}},
     {"content/d.json: [0]: missing 'dicePrefab'; name the dice's object template",
      "content/d.json: [3].selectedDices[1]: 'Hen' is not a DiceSO",
      "content/d.json: [3].selectedDices[2]: no catalogue entry 'Gold'",
      "content/d.json: [3].diceOrder[1]: expected a name, got 4",
      "content/d.json: [4]: missing 'selectedDices'; list the dice kinds (DiceSO entries) it deals",
      "content/d.json: [5].selectedDices: list at least one dice kind",
      "content/d.json: [6].features[0].featurePrefab.parameters.dicePack: no dice pack 'Pot' (a DicePackSO)",
      "content/d.json: [6].features[0].featurePrefab.parameters.mainSlot: expected a point [x, y, z]",
      "content/d.json: [6].features[0].featurePrefab.parameters.slotSpace: expected a number",
      "content/d.json: [6].features[1].featurePrefab.parameters.dicePack: name the dice pack (a DicePackSO) the "
      "dice are dealt from"}},
    {"MergeLineLoops",
     {{"u.json", std::string(R"([{"kind": "UnitData", "name": "A", "evolutionPrefabData": "B", )") + kUnit +
                     R"(}, {"kind": "UnitData", "name": "B", "evolutionPrefabData": "A", )" + kUnit + "}]"}},
     {"content/u.json: [0].evolutionPrefabData: the merge line of 'A' loops back to it",
      "content/u.json: [1].evolutionPrefabData: the merge line of 'B' loops back to it"}},
};

// Runs the test above once for each row. A row shows up as
// Cases/BrokenContent.ReportsEveryErrorWithFileAndPath/MergeLineLoops, so one case can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& c) {
                           // Without this function GoogleTest would number the cases, and
                           // inserting a row would rename those after it.
                           return std::string(c.param.label);
                         });

}  // namespace
}  // namespace mk
