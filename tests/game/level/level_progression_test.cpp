// Which level is played, and how a win moves the stored place on.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/SceneManager.h"

namespace mk {
namespace {

using LevelProgression = test::LevelTest;

struct StepCase {
  int level, fakeLevel;            // stored before the win
  int playedId;                    // GetLevelId before the win
  int levelAfter, fakeLevelAfter;  // stored after GoNextLevel
};

TEST_F(LevelProgression, GetLevelIdAndGoNextLevelOverThreeLevels) {
  const StepCase cases[] = {
      {0, 1, 0, 1, 1}, {2, 1, 2, 3, 1},  // the last defined level: Level reaches the list's length
      {3, 1, 1, 3, 2},                   // past the list: FakeLevel is replayed and advanced
      {3, 2, 2, 3, 1},                   // FakeLevel + 1 is not below 3: back to 1, never 0 or 3
      {3, 7, 7, 3, 1},                   // an out-of-range save is written clean, not 7 + 1
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("Level " + std::to_string(c.level) + ", FakeLevel " + std::to_string(c.fakeLevel));
    SetProgress(c.level, c.fakeLevel);
    EXPECT_EQ(progression->GetLevelId(), c.playedId);
    progression->GoNextLevel();
    EXPECT_EQ(Read(level), c.levelAfter);
    EXPECT_EQ(Read(fakeLevel), c.fakeLevelAfter);
  }
}

TEST_F(LevelProgression, WinsPlayTheListOnceThenReplayFromOneWhileTheShownNumberGrows) {
  std::vector<int> played;
  for (int win = 0; win < 8; ++win) {
    played.push_back(progression->GetLevelId());
    progression->GoNextLevel();
  }
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 1, 2, 1, 2, 1}));
  EXPECT_EQ(Read(levelName), 9);
  // Every win saved everything: the files hold the last place.
  EXPECT_EQ(log.Count("All Files Saved!"), 8);
  level.CleanAndUpdate("0");
  fakeLevel.CleanAndUpdate("0");
  level.LoadData();
  fakeLevel.LoadData();
  EXPECT_EQ(progression->GetLevelId(), 2);
}

TEST_F(LevelProgression, SetLevelDataAddsAndCheckLevelNameOnlyLiftsZero) {
  progression->SetLevelData(2);
  EXPECT_EQ(Read(level), 2);
  progression->CheckLevelName();
  EXPECT_EQ(Read(levelName), 1);
  levelName.CleanAndUpdate("0");
  progression->CheckLevelName();
  EXPECT_EQ(Read(levelName), 1);
}

TEST_F(LevelProgression, MissingProgressValueIsLoggedAndReadsAsZero) {
  progress.baseDataSoArray = {&level};
  progress.ObjectDataDictionary.clear();
  SetProgress(5, 1);
  EXPECT_EQ(progression->GetLevelId(), 0) << "Level 5 is past the list; the missing FakeLevel reads 0";
  EXPECT_TRUE(Logged("no value 'FakeLevel' in the level data container"));
}

TEST_F(LevelProgression, FirstFrameBuildsTheLevelMemoryHoldsWithoutReadingASaveTwice) {
  level.SaveData();
  level.CleanAndUpdate("1");  // read at start, played since: memory counts, not the file
  log.Clear();
  engine.Tick(1.f / 60);
  EXPECT_EQ(progression->GetCurrentLevel(), levels[1].get());
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), levels[1].get());
  EXPECT_EQ(log.CountMentions("Loaded Data: "), 0);
  const std::vector<std::string> lines = Lines();
  const auto loaded = std::find(lines.begin(), lines.end(), "All Files Loaded!");
  const auto fresh = std::find(lines.begin(), lines.end(), "Using Fresh Data!");
  ASSERT_NE(loaded, lines.end());
  EXPECT_LT(loaded, fresh);
}

TEST_F(LevelProgression, AReplayIdPastAShortListPlaysTheLastLevel) {
  list.levels.resize(1);
  level.CleanAndUpdate("1");  // the one level is won; FakeLevel's 1 names no level
  level.SaveData();
  engine.Tick(1.f / 60);
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), levels[0].get());
  EXPECT_TRUE(Logged("level id 1 is outside the list of 1"));
}

TEST_F(LevelProgression, AnEmptyListBuildsNothing) {
  list.levels.clear();
  engine.Tick(1.f / 60);
  EXPECT_EQ(LevelCreateManager::GetLevelSO(), nullptr);
  EXPECT_TRUE(Logged("the level list is empty"));
}

TEST_F(LevelProgression, EndingsCleanTheBoardWhenTheModeSaysAndAskForTheirScreen) {
  struct Case {
    bool won, clean;
  };
  LevelSO& played = *levels[0];
  EventData coins;
  coins.prefabData = &crate;
  coins.value = 5;
  played.levelCompleteRewards = {coins};
  engine.Tick(1.f / 60);  // builds level 0
  for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.won ? "won" : "lost") + (c.clean ? ", clean" : ", keep"));
    // Only the flag of the ending that happens may matter.
    mode.levelCompleteBoardDataClean = c.won ? c.clean : !c.clean;
    mode.levelFailBoardDataClean = c.won ? !c.clean : c.clean;
    played.GetBoardData().lastRowId = 3;
    played.SaveData();

    int completes = 0, fails = 0;
    std::vector<EventData> rewards;
    auto onComplete =
        LevelDataManager::CompleteScreenRequested.Subscribe([&](const std::vector<EventData>& r) {
          ++completes;
          rewards = r;
        });
    auto onFail = LevelDataManager::FailScreenRequested.Subscribe([&] { ++fails; });
    c.won ? progression->LevelDone() : progression->LevelFail();

    EXPECT_EQ(completes, c.won ? 1 : 0);
    EXPECT_EQ(fails, c.won ? 0 : 1);
    if (c.won) {
      ASSERT_EQ(rewards.size(), 1u);
      EXPECT_EQ(rewards[0].value, 5);
    }
    if (c.won && c.clean) {
      // A win writes the emptied board together with the rest of the win instead of deleting it.
      const auto saved = eng::ReadJsonFile(folder / "Level_0.json");
      ASSERT_TRUE(saved) << saved.Error();
      EXPECT_EQ(saved.Value().value("lastRowId", -1), 0);
    } else {
      EXPECT_EQ(std::filesystem::exists(folder / "Level_0.json"), !c.clean);
    }
    EXPECT_EQ(played.GetBoardData().lastRowId, c.clean ? 0 : 3);
  }
}

TEST_F(LevelProgression, AWinReloadsTheSceneOrLoadsTheOneTheLevelNames) {
  eng::SceneManager& scenes = eng::SceneManager::Current();
  scenes.Register("Game", [](eng::Scene&) {});
  scenes.Register("Farm", [](eng::Scene&) {});
  scenes.LoadScene("Game");  // replaces the fixture's objects: each round makes its own manager
  engine.Tick(1.f / 60);
  auto playOneLevel = [&] {
    LevelDataManager* manager = eng::CreateGameObject("Level Data Manager")->AddComponent<LevelDataManager>();
    manager->levelCollectorSo = &list;
    manager->levelDataSo = &progress;
    engine.Tick(1.f / 60);  // its first frame builds the stored level
    manager->GoNextLevel();
    engine.Tick(1.f / 60);
  };

  const int firstHandle = scenes.ActiveScene()->Handle();
  playOneLevel();  // level 0 names no scene
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
  EXPECT_NE(scenes.ActiveScene()->Handle(), firstHandle) << "reloaded";

  levels[1]->levelSettings.gameScene = "Farm";
  playOneLevel();
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Farm");
}

}  // namespace
}  // namespace mk
