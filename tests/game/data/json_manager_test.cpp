/*
 * Drives the whole save set through its manager: loading, saving on pause, saving and resetting on
 * quit, and removing everything. The manager goes through its containers first and then through
 * the levels, and each of them takes its own values along. The fixture writes every file from the
 * defaults, Play changes part of the set in memory only, and each test then compares memory, files
 * and log lines.
 */
#include "game/data/JsonManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFolder.h"
#include "engine/core/Engine.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MonetizationDataSo.h"

namespace mk {
namespace {

// A level stand-in: its own object is a saved move count, emptied by Clear.
class SavedLevel final : public LevelSO {
 public:
  explicit SavedLevel(std::string name) : LevelSO(std::move(name)) {}
  eng::Json GetJsonObjectData() const override { return {{"lastRowId", lastRowId}}; }
  // Data without the key reads as 0, the same state that Clear leaves.
  void SetData(const eng::Json& newData) override { lastRowId = newData.value("lastRowId", 0); }
  void Clear(const std::vector<BaseData*>* values = nullptr) override {
    lastRowId = 0;
    GameDataSO::Clear(values);
  }
  void LoadBackupData() override { Clear(); }
  int lastRowId = 0;
};

// The game's save set: a progress container, a wallet and one level, with
// an unset entry in each list.
class JsonManagerTest : public test::SaveFolderTest {
 protected:
  // Loading here writes six files, one for each of the three values and three containers, and
  // takes the backups that quitting and removing return to. The log is cleared at the end so that
  // tests see only the lines they cause.
  JsonManagerTest() {
    progress.baseDataSoArray = {&level};
    wallet.baseDataSoArray = {&coin};
    first.baseDataSoArray = {&moves};
    levels.levels = {&first, nullptr};
    for (BaseData* v : std::vector<BaseData*>{&level, &coin, &moves}) v->OnAssetLoaded();
    for (GameDataSO* c : std::vector<GameDataSO*>{&progress, &wallet, &first}) c->OnAssetLoaded();
    manager = eng::CreateGameObject("Saves")->AddComponent<JsonManager>();
    manager->gameDataSc = {&progress, nullptr, &wallet};
    manager->levelList = &levels;
    _log.Clear();
  }
  // Updates are added to the defaults: Level becomes 0 + 2 = 2, Coin 100 + 150 = 250 and Moves 25
  // - 3 = 22. Nothing is saved here.
  void Play() {
    level.SetUpdate("2");
    coin.SetUpdate("150");
    moves.SetUpdate("-3");
    first.lastRowId = 4;
  }
  // Counts files really written; the lines for unchanged files have another text and are not
  // included.
  int Saves() const { return Mentions("Saved Data: "); }
  // What a save point said about each file: the written ones at info level, the rest at debug.
  std::vector<std::string> SaveLines(eng::LogLevel at) const {
    // Only lines naming a JSON file are taken, which keeps the closing "All Files Saved!" out of
    // the comparison.
    std::vector<std::string> lines;
    for (const eng::LogLine& line : _log.Lines())
      if (line.level == at && line.text.find(".json") != std::string::npos) lines.push_back(line.text);
    return lines;
  }
  // The four files Play changes; the two containers' own files keep their text.
  void ExpectOnlyPlayedFilesWritten() const {
    // The order follows the manager: the values of the two containers, then the level's own file,
    // then the level's value.
    EXPECT_EQ(SaveLines(eng::LogLevel::Info),
              (std::vector<std::string>{"Saved Data: Level.json", "Saved Data: Coin.json",
                                        "Saved Data: Level_0.json", "Saved Data: Moves.json"}));
    EXPECT_EQ(SaveLines(eng::LogLevel::Debug),
              (std::vector<std::string>{"Unchanged, not rewritten: LevelDataSO.json",
                                        "Unchanged, not rewritten: Wallet.json"}));
  }

  eng::Engine engine;
  DataSO level{"Level", DataValueTypes::Int, {"0", "0"}};
  DataSO coin{"Coin", DataValueTypes::Int, {"100", "0"}};
  DataSO moves{"Moves", DataValueTypes::Int, {"25", "25"}};
  LevelDataSO progress{"LevelDataSO"};
  MonetizationDataSo wallet{"Wallet"};
  SavedLevel first{"Level_0"};
  LevelCollectorSO levels;
  JsonManager* manager = nullptr;
};

TEST_F(JsonManagerTest, InstanceIsTheCreatedManager) { EXPECT_EQ(JsonManager::Instance(), manager); }

TEST_F(JsonManagerTest, LoadReadsContainersThenLevelsFromTheFiles) {
  // The changes are not saved, so the load must overwrite them with the defaults in the files. The
  // unset entries in both lists are passed over without a log line.
  Play();
  manager->LoadData();
  std::vector<std::string> lines;
  for (const auto& line : _log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Loaded Data: LevelDataSO.json", "Loaded Data: Level.json",
                                             "Loaded Data: Wallet.json", "Loaded Data: Coin.json",
                                             "Loaded Data: Level_0.json", "Loaded Data: Moves.json",
                                             "All Files Loaded!"}));
  EXPECT_EQ(level.parameters.Value, "0") << "memory equals the files after a load";
  EXPECT_EQ(first.lastRowId, 0);
}

TEST_F(JsonManagerTest, PauseSavesEveryFileAndResumeNothing) {
  Play();
  engine.SetPaused(true);
  ExpectOnlyPlayedFilesWritten();
  EXPECT_TRUE(_log.Contains("All Files Saved!"));
  EXPECT_EQ(Text("Coin.json"), R"({"Value":"250","TotalValue":"0"})");
  EXPECT_EQ(Text("Level_0.json"), R"({"lastRowId":4})");
  EXPECT_EQ(Text("Moves.json"), R"({"Value":"22","TotalValue":"25"})");

  _log.Clear();
  engine.SetPaused(false);
  EXPECT_EQ(Saves(), 0);

  manager->otoSave = false;
  engine.SetPaused(true);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(JsonManagerTest, QuitSavesThenResetsMemoryToDefaults) {
  Play();
  // Saving must come before the reset. The other way round, the files would receive the defaults
  // and the played progress would be lost.
  engine.Quit();
  ExpectOnlyPlayedFilesWritten();
  EXPECT_EQ(level.parameters.Value, "0");
  EXPECT_EQ(coin.parameters.Value, "100");
  EXPECT_EQ(moves.parameters.Value, "25");
  EXPECT_EQ(first.lastRowId, 0);
  EXPECT_EQ(Text("Level.json"), R"({"Value":"2","TotalValue":"0"})");
  EXPECT_EQ(Text("Level_0.json"), R"({"lastRowId":4})");

  // The next run reads what was played.
  manager->LoadData();
  // 250 comes from the file; memory was back at the default 100 after the quit.
  EXPECT_EQ(coin.parameters.Value, "250");
  EXPECT_EQ(first.lastRowId, 4);
}

TEST_F(JsonManagerTest, QuitWithoutAutoSaveStillResetsButWritesNothing) {
  Play();
  manager->otoSave = false;
  manager->OnApplicationQuit();
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(coin.parameters.Value, "100");
  // The played 250 was never written, so the file still has the default from the fixture's first
  // load.
  EXPECT_EQ(Text("Coin.json"), R"({"Value":"100","TotalValue":"0"})");
}

TEST_F(JsonManagerTest, RemoveDataDeletesEverythingAndResets) {
  Play();
  // Saves first, so the files hold played values and the removal has to undo both them and the
  // memory.
  manager->SaveData();
  manager->RemoveData();
  EXPECT_TRUE(_log.Contains("All Files Removed!"));
  EXPECT_EQ(FileCount(), 0);
  EXPECT_EQ(coin.parameters.Value, "100");
  EXPECT_EQ(first.lastRowId, 0);

  manager->LoadData();
  EXPECT_EQ(FileCount(), 6) << "the next load recreates every file from the defaults";
}

TEST_F(JsonManagerTest, WorksWithoutALevelList) {
  // Without the list, Level_0 and Moves are out of reach, which leaves LevelDataSO, Level, Wallet
  // and Coin. SaveData and the quit each go over these four, hence the 8 below. Play is not
  // called, so memory matches the files and nothing is written.
  manager->levelList = nullptr;
  manager->SaveData();
  manager->LoadData();
  manager->OnApplicationQuit();
  EXPECT_EQ(Mentions("Unchanged, not rewritten: "), 8) << "both save points went over the containers' 4 files";
  EXPECT_EQ(Saves(), 0) << "none of them changed";
}

}  // namespace
}  // namespace mk
