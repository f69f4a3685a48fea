/*
 * Tests containers that hold a JSON object of their own and a list of saved values, each with its
 * own file. A save writes the container's file first and then the listed values in list order.
 * BoardContainer has an object worth saving, while PlainContainer leaves everything to the base
 * type. Where a test goes back to defaults, the values are loaded first, since that load takes the
 * backup they return to.
 */
#include "game/data/GameDataSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveFolder.h"
#include "game/data/LevelDataSO.h"
#include "game/data/ScoreDataSo.h"

namespace mk {
namespace {

// A container with an object of its own, as a level keeps its board: a list
// that is empty until filled, emptied by Clear.
class BoardContainer final : public GameDataSO {
 public:
  explicit BoardContainer(std::string name) : GameDataSO(std::move(name)) {}
  eng::Json GetJsonObjectData() const override { return {{"cells", cells}}; }
  // Starts from an empty list, so data without a cells array leaves the board empty instead of
  // keeping old cells.
  void SetData(const eng::Json& newData) override {
    cells.clear();
    if (auto it = newData.find("cells"); it != newData.end() && it->is_array())
      for (const auto& c : *it) cells.push_back(c.get<int>());
  }
  // The cells are emptied whatever list is passed; `values` only tells the base type which saved
  // values to clear.
  void Clear(const std::vector<BaseData*>* values = nullptr) override {
    cells.clear();
    GameDataSO::Clear(values);
  }
  // The board keeps no backup copy, so its default state is the empty one. Calling Clear without a
  // list takes the container's own values back as well.
  void LoadBackupData() override { Clear(); }
  std::vector<int> cells;
};

// The base type's own object is nothing.
class PlainContainer final : public GameDataSO {
 public:
  explicit PlainContainer(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}
};

class GameDataTest : public test::SaveFolderTest {};

TEST_F(GameDataTest, FirstLoadCreatesEveryFileFromDefaults) {
  DataSO level("Level", DataValueTypes::Int, {"0", "0"});
  DataSO fake("FakeLevel", DataValueTypes::Int, {"1", "0"});
  LevelDataSO progress("LevelDataSO");
  // The unset entry in the middle must be skipped: it adds no file and no lookup entry, which
  // gives three files and a dictionary of two.
  progress.baseDataSoArray = {&level, nullptr, &fake};
  level.OnAssetLoaded();
  fake.OnAssetLoaded();
  progress.OnAssetLoaded();

  // No file name was given, so the load filled it in from the asset's name.
  EXPECT_EQ(progress.fileName, "LevelDataSO");
  EXPECT_EQ(Text("LevelDataSO.json"), "{}");
  EXPECT_EQ(Text("Level.json"), R"({"Value":"0","TotalValue":"0"})");
  EXPECT_EQ(Text("FakeLevel.json"), R"({"Value":"1","TotalValue":"0"})");
  EXPECT_EQ(FileCount(), 3);
  EXPECT_EQ(progress.GetObjectData(DataTypes::FakeLevel), &fake) << "SetData fills the lookup";
  EXPECT_EQ(progress.ObjectDataDictionary.size(), 2u);

  ScoreDataSo score("ScoreAsset", "scores");
  score.OnAssetLoaded();
  EXPECT_EQ(Text("scores.json"), "{}") << "a set file name wins over the asset's";

  // The base type writes the text for nothing and reads it back without calling it broken.
  PlainContainer plain("Plain");
  plain.OnAssetLoaded();
  plain.LoadData();
  EXPECT_EQ(Text("Plain.json"), "");
  EXPECT_EQ(Mentions("is broken"), 0);
}

TEST_F(GameDataTest, SaveWritesOwnFileThenValuesInOrder) {
  DataSO a("Music", DataValueTypes::Bool, {"True", "0"});
  DataSO b("Haptic", DataValueTypes::Bool, {"True", "0"});
  ScoreDataSo container("Settings");
  // Haptic is listed before Music although it is created second, so the log shows that list order
  // decides.
  container.baseDataSoArray = {&b, &a};
  a.SetUpdate("0");
  _log.Clear();
  container.SaveData();
  std::vector<std::string> saved;
  for (const auto& line : _log.Lines()) saved.push_back(line.text);
  EXPECT_EQ(saved, (std::vector<std::string>{"Saved Data: Settings.json", "Saved Data: Haptic.json",
                                             "Saved Data: Music.json"}));
  EXPECT_EQ(Text("Music.json"), R"({"Value":"False","TotalValue":"0"})");
}

TEST_F(GameDataTest, LookupRefreshesOnAMissAndTheFirstOfANameWins) {
  DataSO first("Coin", DataValueTypes::Int, {"1", "0"});
  // Shares its name with the first value; the lookup must keep returning the first.
  DataSO second("Coin", DataValueTypes::Int, {"2", "0"});
  DataSO star("Star", DataValueTypes::Int);
  PlainContainer container("Wallet");
  container.baseDataSoArray = {&first, &second};
  EXPECT_EQ(container.GetObjectData(DataTypes::Coin), &first);
  EXPECT_EQ(container.GetObjectData(DataTypes::Star), nullptr);
  // The lookup is already filled at this point. The new entry is found only because a name that is
  // missing makes the container read its list again.
  container.baseDataSoArray.push_back(&star);
  EXPECT_EQ(container.GetObjectData(DataTypes::Star), &star);
  EXPECT_EQ(container.GetObjectData(DataTypes::Score), nullptr);
}

TEST_F(GameDataTest, ClearAndRemoveTakeTheGivenValuesOrTheirOwn) {
  DataSO a("Score", DataValueTypes::Int, {"0", "0"});
  DataSO b("HighScore", DataValueTypes::Int, {"0", "0"});
  // Takes the backup of 0 that Clear, Remove and LoadBackupData return to below.
  for (DataSO* v : {&a, &b}) v->OnAssetLoaded();
  ScoreDataSo container("ScoreDataSo");
  container.baseDataSoArray = {&a, &b};
  a.SetUpdate("5");
  b.SetUpdate("6");
  container.SaveData();

  // A list passed in replaces the container's own, so HighScore keeps its 6 and its file while
  // Score is cleared and removed.
  const std::vector<BaseData*> onlyA{&a};
  container.Clear(&onlyA);
  EXPECT_EQ(a.parameters.Value, "0");
  EXPECT_EQ(b.parameters.Value, "6");
  container.Remove(&onlyA);
  EXPECT_FALSE(Has("Score.json"));
  EXPECT_TRUE(Has("HighScore.json"));
  // Without a list all own values are restored: HighScore drops from 6 to 0 in memory, while its
  // file keeps the saved 6.
  container.LoadBackupData();
  EXPECT_EQ(b.parameters.Value, "0");
  EXPECT_EQ(Text("HighScore.json"), R"({"Value":"6","TotalValue":"0"})");
}

TEST_F(GameDataTest, RemovingALevelDeletesItsFilesAndEmptiesItsBoard) {
  DataSO moves("Moves", DataValueTypes::Int, {"20", "20"});
  moves.OnAssetLoaded();
  BoardContainer level("Level 1");
  level.baseDataSoArray = {&moves};
  level.OnAssetLoaded();
  EXPECT_EQ(Text("Level 1.json"), R"({"cells":[]})");

  level.cells = {3, 1, 4};
  // 20 - 5 = 15. The save and the load that follow must bring back both this value and the cells.
  moves.SetUpdate("-5");
  level.SaveData();
  level.LoadData();
  EXPECT_EQ(level.cells, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(moves.parameters.Value, "15");

  // Removes the container's file and those of its values, and resets memory too: the board is
  // empty and Moves is back at its default 20.
  level.RemoveFile();
  EXPECT_FALSE(Has("Level 1.json"));
  EXPECT_FALSE(Has("Moves.json"));
  EXPECT_TRUE(level.cells.empty());
  EXPECT_EQ(moves.parameters.Value, "20");

  // With the file gone, a load writes a new one from memory, which is the empty board by now.
  level.LoadData();
  EXPECT_EQ(Text("Level 1.json"), R"({"cells":[]})");
  EXPECT_TRUE(level.cells.empty());
}

TEST_F(GameDataTest, BrokenContainerFileFallsBackWithoutTouchingItsValues) {
  DataSO level("Level", DataValueTypes::Int, {"0", "0"});
  // Saved progress that differs from the default 0, so that losing it to the broken board file
  // would be noticed.
  Put("Level.json", R"({"Value":"12","TotalValue":"0"})");
  Put("Board.json", "{\"cells\":[1,");
  level.OnAssetLoaded();
  BoardContainer board("Board");
  board.baseDataSoArray = {&level};
  board.OnAssetLoaded();
  EXPECT_TRUE(board.cells.empty());
  EXPECT_EQ(Text("Board.json"), R"({"cells":[]})");
  EXPECT_EQ(Text("Board.json.corrupt"), "{\"cells\":[1,");
  EXPECT_EQ(level.parameters.Value, "12") << "nothing else is lost";
  EXPECT_EQ(Mentions("Board.json is broken"), 1);
}

}  // namespace
}  // namespace mk
