/*
 * Follows one saved value through its life: changes in memory, listener calls, the first load,
 * backup and restore, and recovery from a broken file. The tests set up a DataSO with defaults,
 * and OnAssetLoaded takes the backup and then reads the value's JSON file or creates it. Memory,
 * file text and log are checked apart, because a change in memory reaches the file only through
 * SaveData.
 */
#include "game/data/BaseData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaveFolder.h"
#include "game/data/JsonStaticSaveAndLoad.h"

namespace mk {
namespace {

// Records its name into a shared call log; may run an action while raised.
struct Listener : IDataEventListener {
  Listener(std::string n, std::vector<std::string>& calls) : name(std::move(n)), log(calls) {}
  void OnEventRaised() override {
    log.push_back(name);
    if (onRaise) onRaise();
  }
  std::string name;
  // A reference, so the listeners of one test share a single call order, and the vector must
  // outlive them.
  std::vector<std::string>& log;
  std::function<void()> onRaise;
};

class BaseDataTest : public test::SaveFolderTest {};

TEST_F(BaseDataTest, WritesByKind) {
  DataSO coins("Coin", DataValueTypes::Int, {"5", "0"});
  // An Int update is added to the current value: 5 + 3 = 8.
  coins.SetUpdate("3");
  EXPECT_EQ(coins.parameters.Value, "8");
  // 8 - 10 would be -2; a number stops at 0.
  coins.SetUpdate("-10");
  EXPECT_EQ(coins.parameters.Value, "0");
  coins.SetUpdate("5");
  // Replaces instead of adding: 5 followed by 2 gives 2, not 7.
  coins.CleanAndUpdate("2");
  EXPECT_EQ(coins.parameters.Value, "2");
  coins.SetTotalValue("12");
  EXPECT_EQ(coins.parameters, (Parameters{"2", "12"}));

  // An empty number counts as 0, so adding 4 gives 4.
  coins.parameters.Value = "";
  coins.SetUpdate("4");
  EXPECT_EQ(coins.parameters.Value, "4");

  DataSO sound("Sfx", DataValueTypes::Bool);
  sound.SetUpdate("1");
  EXPECT_EQ(sound.parameters.Value, "True");
  sound.SetUpdate("0");
  EXPECT_EQ(sound.parameters.Value, "False");

  DataSO title("Title", DataValueTypes::String, {"", ""});
  title.SetUpdate("Keep");
  EXPECT_EQ(title.parameters.Value, "Keep");
  title.SetTotalValue("");
  EXPECT_EQ(title.parameters.TotalValue, "");  // text stays empty; only numbers get "0"
  EXPECT_TRUE(_log.Lines().empty()) << "writing never touches files";
  EXPECT_EQ(FileCount(), 0);
}

TEST_F(BaseDataTest, ListenersRunLastFirstOnceEachAndMayLeaveMidRaise) {
  DataSO value("Star", DataValueTypes::Int);
  std::vector<std::string> calls;
  Listener a("A", calls), b("B", calls), c("C", calls);
  value.RegisterListener(&a);
  value.RegisterListener(&b);
  // Registering the same listener again has no effect, which is why B appears once in the calls
  // below.
  value.RegisterListener(&b);
  value.RegisterListener(&c);
  value.SetUpdate("1");
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));

  // C leaves itself; B removes A before A's turn, so A is not called.
  c.onRaise = [&] { value.UnRegisterListener(&c); };
  b.onRaise = [&] { value.UnRegisterListener(&a); };
  calls.clear();
  value.CleanAndUpdate("2");
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
  // Only B is left: C removed itself and B removed A.
  EXPECT_EQ(value.ListenerCount(), 1);

  value.UnRegisterListener(&a);  // not registered: nothing happens
  b.onRaise = nullptr;
  calls.clear();
  // A change of the total raises the listeners just as a change of the value does.
  value.SetTotalValue("3");
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(BaseDataTest, FirstLoadWritesDefaultsAndLaterLoadsReadTheFile) {
  std::vector<std::string> calls;
  Listener l("L", calls);
  {
    // The inner block ends this object's life, so the second DataSO of the same name can learn the
    // played value only from the file.
    DataSO level("Level", DataValueTypes::Int, {"3", "10"});
    level.RegisterListener(&l);
    level.OnAssetLoaded();
    EXPECT_EQ(Text("Level.json"), R"({"Value":"3","TotalValue":"10"})");
    EXPECT_EQ(JsonStaticSaveAndLoad::GetDataPath("Level"), (_folder / "Level.json").string());
    EXPECT_TRUE(_log.Contains("Saved Data: Level.json"));
    // The load itself raises the listeners, once, even when it only writes the defaults.
    EXPECT_EQ(calls.size(), 1u);
    // 3 + 4 = 7, the value the second object must read in place of its own default 3.
    level.SetUpdate("4");
    level.SaveData();
  }
  _log.Clear();
  DataSO level("Level", DataValueTypes::Int, {"3", "10"});
  level.OnAssetLoaded();
  EXPECT_TRUE(_log.Contains("Loaded Data: Level.json"));
  EXPECT_EQ(level.parameters, (Parameters{"7", "10"}));
  EXPECT_EQ(level.BackupData(), (Parameters{"3", "10"})) << "the backup is taken before the file is read";
  EXPECT_EQ(level.fileName, "Level");

  // Set directly, past the update methods. Had the second load read the file again, the value
  // would be back at 7.
  level.parameters.Value = "99";
  level.OnAssetLoaded();  // only the first load counts
  EXPECT_EQ(level.parameters.Value, "99");
  EXPECT_EQ(level.BackupData().Value, "3");
}

TEST_F(BaseDataTest, MissingKeysReadAsZero) {
  // Value is left out on purpose: it must read as 0, not as the default 8. The unknown key Extra
  // is ignored and does not make the file count as broken.
  Put("Coin.json", R"({"TotalValue":"50","Extra":1})");
  DataSO coins("Coin", DataValueTypes::Int, {"8", "8"});
  coins.OnAssetLoaded();
  EXPECT_EQ(coins.parameters, (Parameters{"0", "50"}));
}

TEST_F(BaseDataTest, BackupRestoresWithoutRaisingAndRemoveFileDeletes) {
  DataSO score("Score", DataValueTypes::Int, {"1", "9"});
  score.OnAssetLoaded();
  std::vector<std::string> calls;
  Listener l("L", calls);
  score.RegisterListener(&l);
  // The backup holds 1 and 9. This makes the value 6, and the save below puts 6 and 40 in the
  // file, so memory and file differ once the backup is restored.
  score.SetUpdate("5");
  score.SetTotalValue("40");
  score.SaveData();
  calls.clear();

  score.LoadBackupData();
  EXPECT_EQ(score.parameters, (Parameters{"1", "9"}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Text("Score.json"), R"({"Value":"6","TotalValue":"40"})") << "the file is left alone";

  // 1 + 5 = 6 again, so that Clean has something to undo; it goes back to the backup's 1, not to
  // 0.
  score.SetUpdate("5");
  score.Clean();
  EXPECT_EQ(score.parameters.Value, "1");

  score.SetUpdate("5");
  score.RemoveFile();
  EXPECT_FALSE(Has("Score.json"));
  EXPECT_EQ(score.parameters.Value, "1");
  score.RemoveFile();  // already gone: fine
  EXPECT_EQ(Mentions("Could not"), 0);
}

TEST_F(BaseDataTest, BrokenFileIsMovedAsideAndReplacedByDefaults) {
  // Text that is no JSON, JSON of the wrong shape, and fields of the wrong kind (never read as 0).
  const char* broken[] = {"{\"Value\":\"4\"", "[1,2]", "", "{\"Value\":250}",
                          "{\"Value\":\"4\",\"TotalValue\":[1]}"};
  for (const char* text : broken) {
    _log.Clear();
    // An older broken copy is put in place for each text, to prove that moving the new one aside
    // also works when the target name is taken.
    Put("Level.json.corrupt", "older");
    Put("Level.json", text);
    // A new object for each text, because only the first load of an object reads the file.
    DataSO level("Level", DataValueTypes::Int, {"2", "0"});
    level.OnAssetLoaded();
    EXPECT_EQ(level.parameters, (Parameters{"2", "0"})) << text;
    EXPECT_EQ(Text("Level.json"), R"({"Value":"2","TotalValue":"0"})") << text;
    EXPECT_EQ(Text("Level.json.corrupt"), text) << "the broken file replaces the older one";
    ASSERT_EQ(Mentions("Level.json is broken"), 1) << text;
    for (const eng::LogLine& line : _log.Lines()) {
      if (line.text.find("is broken") != std::string::npos) {
        EXPECT_EQ(line.level, eng::LogLevel::Error);
      }
    }
  }
}

}  // namespace
}  // namespace mk
