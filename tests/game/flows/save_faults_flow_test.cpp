// Saves under a failing disk: a table of faults (the Nth open, write, fsync,
// close or rename failing with ENOSPC or EIO) over the real save batches of a
// played session, each followed by a kill (no quit-time save) and a new start.
// After each: every file is its old or its new valid version, none is missing,
// what the batch reported is what the disk holds, and the game resumes with
// files that agree.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "engine/io/FaultyFileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/MemoryFileSystem.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/JsonManager.h"
#include "game/data/LevelDataSO.h"
#include "game/data/MathFormulas.h"
#include "game/data/SaveHealth.h"
#include "game/economy/LevelMissionController.h"
#include "game/economy/MissionEventListener.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSO.h"
#include "game/ui/SaveNotice.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

using Snapshot = std::map<std::string, std::string>;

// The suite runs on the in-memory layer (the faults are the layer's, so the disk adds only fsync waits);
// the crash test kills real processes on a real disk.
struct FaultyDisk {
  eng::MemoryFileSystem memory;
  eng::FaultyFileSystem faulty{memory};
  eng::ScopedFileSystem scope{faulty};
};

Snapshot FilesIn(const FaultyDisk& disk, const std::filesystem::path& folder) {
  Snapshot files;
  for (const auto& [path, text] : disk.memory.Files())
    if (std::filesystem::path(path).parent_path() == folder)
      files[std::filesystem::path(path).filename().string()] = text;
  return files;
}

int Int(GameHarness& game, const char* value) {
  return MathFormulas::GetIntFromString(game.Content().Db().Find<BaseData>(value)->parameters.Value);
}

void Bump(GameHarness& game, const char* value) { game.Content().Db().Find<BaseData>(value)->SetUpdate("1"); }

// A kill: the app never hears it quit, so nothing more is saved.
void KillAndStart(GameHarness& game) {
  JsonManager::Instance()->otoSave = false;
  game.Restart();
}

// Every file of `before` is still there, valid, and holds its old or new text.
void ExpectOldOrNew(const Snapshot& before, const Snapshot& now, const Snapshot& after) {
  for (const auto& [name, text] : before) {
    if (!name.ends_with(".json")) continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(now.contains(name)) << "missing";
    EXPECT_TRUE(now.at(name) == text || (after.contains(name) && now.at(name) == after.at(name)))
        << now.at(name);
    EXPECT_TRUE(eng::ParseJson(now.at(name), name)) << now.at(name);
  }
  for (const auto& [name, text] : now) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

struct Trial {
  eng::FileCall call;
  int nth;
  int error;
};

// Every `stride`th call of each kind that `counted` saw, the errors taking turns.
std::vector<Trial> TrialsFor(const eng::FaultyFileSystem& counted, int stride = 1) {
  std::vector<Trial> trials;
  for (int kind = 0; kind < eng::kFileCallKinds; ++kind) {
    const auto call = static_cast<eng::FileCall>(kind);
    for (int n = 1; n <= counted.Calls(call); n += stride)
      trials.push_back({call, n, trials.size() % 2 ? EIO : ENOSPC});
  }
  return trials;
}

std::string Name(const Trial& t) {
  return std::string(eng::FileCallName(t.call)) + " #" + std::to_string(t.nth) + " " +
         eng::ErrnoReason(t.error);
}

TEST(SaveFaults, AFaultAnywhereInASavePointLosesNothingAndIsReportedTruly) {
  FaultyDisk disk;
  eng::FaultyFileSystem& faulty = disk.faulty;
  GameHarness game;
  game.Start();
  game.Seconds(3.f);
  GridCell* target = play::Board().GetGridCell({-1, 4});
  play::Drag(game, play::OfferLike(target), play::FingerFor(target));
  game.Seconds(2.f);
  ASSERT_TRUE(JsonManager::Instance()->SaveData().Ok());

  // Three values change at every save point, so each is a group of files that must agree.
  const auto change = [&] {
    for (const char* value : {"Coin", "Star", "Score"}) Bump(game, value);
  };
  change();
  faulty.Arm({eng::FileCall::Write, 1 << 30, EIO});  // counts the calls of one save point
  ASSERT_TRUE(JsonManager::Instance()->SaveData().Ok());
  const std::vector<Trial> trials = TrialsFor(faulty);
  ASSERT_GE(trials.size(), 20u);
  game.ClearLog();

  int fired = 0, falseSuccesses = 0;
  for (const Trial& t : trials) {
    SCOPED_TRACE(Name(t));
    change();
    const int coin = Int(game, "Coin"), star = Int(game, "Star"), score = Int(game, "Score");
    const Snapshot before = FilesIn(disk, game.DataDir());
    SaveHealth::Reset();
    faulty.Arm({t.call, t.nth, t.error});
    const eng::SaveOutcome outcome = JsonManager::Instance()->SaveData();
    fired += faulty.Fired();
    faulty.Disarm();
    const Snapshot now = FilesIn(disk, game.DataDir());
    EXPECT_EQ(faulty.Fired(), 1);
    EXPECT_FALSE(outcome.Ok()) << "a fault fired, so the save point cannot have fully succeeded";
    EXPECT_EQ(game.CountLogged("All Files Saved!"), 0);
    game.ClearLog();
    EXPECT_TRUE(SaveHealth::Failing());
    for (const eng::FileOutcome& file : outcome.files)
      if (file.state == eng::FileWrite::Written && now.at(file.name) == before.at(file.name))
        ++falseSuccesses;

    KillAndStart(game);
    // The group is all old or, finished from its journal, all new; the board resumes.
    const bool moved = Int(game, "Coin") == coin;
    EXPECT_EQ(Int(game, "Star") == star, moved);
    EXPECT_EQ(Int(game, "Score") == score, moved);
    if (!moved) {
      EXPECT_EQ(Int(game, "Coin"), coin - 1);
    }
    ExpectOldOrNew(before, now, FilesIn(disk, game.DataDir()));
    EXPECT_TRUE(game.Logged("Using Board Data!"));
    EXPECT_FALSE(eng::Files::Exists(std::string(eng::Files::kJournalName)));
  }
  EXPECT_EQ(fired, static_cast<int>(trials.size()));
  EXPECT_EQ(falseSuccesses, 0);
  RecordProperty("trials", static_cast<int>(trials.size()));
}

// What the first level's win pays: its 20 coins and the harvest festival's 25 (it runs from the first start).
constexpr int kWinPays = 45;

// One crate short of the goal, so the next one wins.
void PlayToTheLastCrate(GameHarness& game) {
  game.Seconds(0.5f);
  auto* missions = eng::FindObjectOfType<LevelMissionController>();
  const MissionData& crates = *missions->GetLevelMissions().begin()->second;
  while (crates.data.value < crates.missionAmount - 1)
    MissionEventListener::OnItemCollected(crates.data.prefabData, nullptr);
}

void Win(GameHarness& game) {
  auto* missions = eng::FindObjectOfType<LevelMissionController>();
  const MissionData& crates = *missions->GetLevelMissions().begin()->second;
  MissionEventListener::OnItemCollected(crates.data.prefabData, nullptr);
  game.Seconds(1.f);  // the win plays, the complete screen opens
}

TEST(SaveFaults, AWinCutShortByAFaultAndAKillIsKeptWholeOrNotAtAll) {
  FaultyDisk disk;
  eng::FaultyFileSystem& faulty = disk.faulty;
  GameHarness game;
  game.Start();
  PlayToTheLastCrate(game);
  ASSERT_TRUE(JsonManager::Instance()->SaveData().Ok());
  const Snapshot lastCrate = FilesIn(disk, game.DataDir());
  const int coins = Int(game, "Coin");

  faulty.Arm({eng::FileCall::Write, 1 << 30, EIO});
  Win(game);
  // Each trial starts the game twice, so every other call (the suite above takes them all).
  const std::vector<Trial> trials = TrialsFor(faulty, 2);
  ASSERT_GE(trials.size(), 10u);
  RecordProperty("trials", static_cast<int>(trials.size()));
  for (const Trial& t : trials) {
    SCOPED_TRACE(Name(t));
    game.Quit();
    for (const auto& [name, text] : lastCrate) disk.memory.Put(game.DataDir() / name, text);
    game.Start();
    PlayToTheLastCrate(game);
    faulty.Arm({t.call, t.nth, t.error});
    Win(game);
    faulty.Disarm();
    KillAndStart(game);
    const int level = Int(game, "Level");
    if (level == 0) {
      // Not won on disk: the board resumes and the win pays once, when it is played again.
      EXPECT_EQ(Int(game, "Coin"), coins);
      EXPECT_EQ(Int(game, "LevelName"), 1);
      EXPECT_TRUE(game.Logged("Using Board Data!"));
    } else {
      EXPECT_EQ(level, 1);
      EXPECT_EQ(Int(game, "LevelName"), 2);
      EXPECT_EQ(Int(game, "Coin"), coins + kWinPays) << "the reward is paid exactly once";
      EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[1]);
    }
  }
}

TEST(SaveFaults, AFullDiskIsToldAndTheFilesAreSavedOnceThereIsRoom) {
  FaultyDisk disk;
  eng::FaultyFileSystem& faulty = disk.faulty;
  GameHarness game;
  game.Start();
  SaveHealth::Reset();
  std::vector<bool> heard;
  eng::Subscription listening =
      SaveHealth::Changed().Subscribe([&](bool failing) { heard.push_back(failing); });
  faulty.FailAlways(eng::FileCall::Write, ENOSPC);
  Bump(game, "Coin");
  const int coin = Int(game, "Coin");
  EXPECT_FALSE(JsonManager::Instance()->SaveData().Ok());
  EXPECT_FALSE(game.Logged("All Files Saved!"));
  EXPECT_TRUE(game.Session().Log().Mentions("Could not save 2 file(s): Coin.json, Level_001.json"));
  EXPECT_EQ(SaveHealth::Unsaved().count("Coin.json"), 1u);
  // The player is told on screen, and told again once it worked.
  auto* notice = eng::FindObjectOfType<SaveNotice>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Shown(), SaveNotice::kFailingText);
  faulty.Disarm();
  ASSERT_TRUE(JsonManager::Instance()->SaveData().Ok());
  EXPECT_EQ(notice->Shown(), SaveNotice::kSavedText);
  game.Seconds(SaveNotice::kShownSeconds + 0.5f);
  EXPECT_FALSE(notice->IsShowing());
  game.Quit();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(SaveHealth::Failing());
  EXPECT_NE(SaveHealth::Summary().find("saved again later"), std::string::npos);
  game.Start();
  EXPECT_EQ(Int(game, "Coin"), coin);
}

TEST(SaveFaults, AWinClosedOnTheCompleteScreenResumesOnTheNextLevelPaidOnce) {
  FaultyDisk disk;
  GameHarness game;
  game.Start();
  const int coins = Int(game, "Coin");
  PlayToTheLastCrate(game);
  Win(game);
  game.Seconds(2.5f);  // the reward has flown; Continue is never pressed
  game.Restart();      // the app closed (it saves as it quits) and opened again
  EXPECT_EQ(Int(game, "Level"), 1);
  EXPECT_EQ(Int(game, "LevelName"), 2);
  EXPECT_EQ(Int(game, "Coin"), coins + kWinPays);
  EXPECT_EQ(game.BuiltLevel(), game.Content().Levels()->levels[1]);
  EXPECT_TRUE(game.Logged("Using Fresh Data!"));
}

TEST(SaveFaults, AFileThatCannotBeReadAtStartIsNeverReplacedByTheDefaults) {
  FaultyDisk disk;
  GameHarness game;
  game.Start();
  game.Content().Db().Find<BaseData>("Coin")->CleanAndUpdate("555");
  game.Quit();                                                    // saved
  disk.faulty.FailAlways(eng::FileCall::Open, EIO, "Coin.json");  // a bad sector under one file
  game.Start();
  SaveHealth::Reset();
  EXPECT_EQ(Int(game, "Coin"), 100) << "played on the default";
  EXPECT_FALSE(JsonManager::Instance()->SaveData().Ok());
  EXPECT_EQ(SaveHealth::Unsaved().count("Coin.json"), 1u);
  EXPECT_NE(FilesIn(disk, game.DataDir())["Coin.json"].find("555"), std::string::npos) << "kept as it was";
  // Once it can be read, the next scene start reads it, and it saves as usual from then on.
  disk.faulty.Disarm();
  JsonManager::Instance()->LoadUnread();
  EXPECT_EQ(Int(game, "Coin"), 555);
  EXPECT_TRUE(JsonManager::Instance()->SaveData().Ok());
}

}  // namespace
}  // namespace mk
