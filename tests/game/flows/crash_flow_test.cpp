// The game killed (SIGKILL) at random moments while it saves, over and over,
// on a real disk: after each kill every save file is there and valid JSON,
// the files of one save point agree once the game starts again, and the game
// resumes the board. MERGEKEEP_CRASH_KILLS sets how many kills (default 12).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/data/BaseData.h"
#include "game/data/JsonManager.h"
#include "game/data/MathFormulas.h"
#include "tests/game/flows/GameHarness.h"
#include "tests/game/flows/PointerPlay.h"

namespace mk {
namespace {

constexpr const char* kBumped[] = {"Coin", "Star", "Score"};

int Int(GameContent& content, const char* value) {
  return MathFormulas::GetIntFromString(content.Db().Find<BaseData>(value)->parameters.Value);
}

// The child: the game on the same folder, saving as fast as it can until killed.
[[noreturn]] void SaveUntilKilled(const SessionOptions& options, int ready) {
  GameSession session(options);
  std::string error;
  if (!session.Start(error)) ::_exit(2);
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(3);
  for (int i = 0; i < 100000; ++i) {
    for (const char* value : kBumped) session.Content().Db().Find<BaseData>(value)->SetUpdate("1");
    JsonManager::Instance()->SaveData();
  }
  ::_exit(0);
}

TEST(CrashFlow, KilledAtRandomMomentsWhileSavingEveryFileIsWholeAndTheGameResumes) {
  const char* asked = std::getenv("MERGEKEEP_CRASH_KILLS");
  const int kills = asked ? std::atoi(asked) : 12;
  GameHarness game;
  game.Start();
  game.Seconds(3.f);
  GridCell* target = play::Board().GetGridCell({-1, 4});
  play::Drag(game, play::OfferLike(target), play::FingerFor(target));
  game.Seconds(2.f);
  const int coin0 = Int(game.Content(), "Coin"), star0 = Int(game.Content(), "Star"),
            score0 = Int(game.Content(), "Score");
  game.Quit();
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(game.DataDir()))
    names.insert(entry.path().filename().string());

  std::mt19937 random(16);
  int files = 0, finished = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      SaveUntilKilled(game.Session().Options(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1) << "the game did not start";
    ::close(pipeEnds[0]);
    ::usleep(std::uniform_int_distribution<unsigned>(0, 80000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "it ended on its own before the kill";

    // As the disk holds them after the kill, before any start finishes a save.
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      const auto text = eng::ReadTextFile(game.DataDir() / name);
      ASSERT_TRUE(text) << text.Error();
      EXPECT_TRUE(eng::ParseJson(text.Value(), name)) << text.Value();
      ++files;
    }
    game.Start();
    // One save point bumps all three: they moved by the same count, whole points only.
    const int saved = Int(game.Content(), "Coin") - coin0;
    EXPECT_EQ(Int(game.Content(), "Star") - star0, saved);
    EXPECT_EQ(Int(game.Content(), "Score") - score0, saved);
    EXPECT_TRUE(game.Logged("Using Board Data!"));
    finished += game.Session().Log().Mentions("Finished an interrupted save");
    game.Quit();
  }
  RecordProperty("files_checked", files);
  RecordProperty("saves_finished_from_the_journal", finished);
}

}  // namespace
}  // namespace mk
