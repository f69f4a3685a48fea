// The harvest festival from the player's side on a hand-set clock: it starts
// with the first game, its tab counts down, it ends while the app is closed,
// and a clock set back afterwards brings back neither the event nor its bonus.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "engine/ui/Text.h"
#include "game/economy/GameTimeManager.h"
#include "game/economy/TimeDataSO.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

using namespace std::chrono_literals;

// Each start loads the content afresh, so the event is looked up again.
TimeDataSO& Festival(GameHarness& game) {
  auto* event = dynamic_cast<TimeDataSO*>(game.Content().Db().Find<GameDataSO>("HarvestFestival"));
  EXPECT_NE(event, nullptr);
  return *event;
}

std::string TabText() {
  eng::GameObject* time = eng::FindGameObject("TimeLeft");
  return time ? time->GetComponent<eng::Text>()->Value : "(no tab)";
}

TEST(TimedEventFlow, RunsWhileClosedEndsOnReopeningAndAClockSetBackDoesNotReplayIt) {
  eng::ManualClock clock(eng::UtcSeconds(1'800'000'000));
  GameHarness game;
  game.Start();
  game.Frames(2);
  EXPECT_TRUE(Festival(game).CheckIsActive());
  EXPECT_EQ(TabText(), "1d 0h 0m");
  clock.Advance(90min);
  game.Seconds(1.1f);  // the next tick
  EXPECT_EQ(TabText(), "0d 22h 30m");
  EXPECT_EQ(GameTimeManager::CurrentLevelCompleteBonus().size(), 1u);

  // Closed until two and a half days after its end.
  game.Quit();
  clock.Advance(82h + 30min);
  game.ClearLog();
  game.Start();
  game.Frames(2);
  EXPECT_TRUE(Festival(game).GetTimeData().eventComplete);
  EXPECT_TRUE(game.Logged("Energy calc: 2.5"));
  EXPECT_TRUE(game.Logged("Timed event HarvestFestival ended; periods gone since its end: 3"));
  EXPECT_EQ(TabText(), "Ended");
  EXPECT_TRUE(GameTimeManager::CurrentLevelCompleteBonus().empty());

  // The clock set back into the event's day: it stays over, unpaid, and its tab is gone.
  game.Quit();
  clock.Set(eng::UtcSeconds(1'800'000'000 + 3600));
  game.Start();
  game.Seconds(2.f);
  EXPECT_TRUE(Festival(game).GetTimeData().eventComplete);
  EXPECT_FALSE(Festival(game).CheckIsActive());
  EXPECT_TRUE(GameTimeManager::CurrentLevelCompleteBonus().empty());
  EXPECT_EQ(TabText(), "(no tab)");
}

}  // namespace
}  // namespace mk
