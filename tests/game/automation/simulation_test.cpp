// The level bot's report: the same seed gives the same report (however many
// processes play the runs), and each level
// reports its runs, wins, moves, game time and endings.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/io/FaultyFileSystem.h"
#include "game/automation/GameSession.h"
#include "game/automation/Simulation.h"

namespace mk {
namespace {

SimulationOptions Small(std::uint64_t seed) {
  SimulationOptions o;
  o.contentDir = std::filesystem::path(MERGEKEEP_SOURCE_DIR) / "content";
  o.levelNames = {"Level_001", "Level_005"};  // a drag level and the tap-to-move level
  o.runs = 2;
  o.seed = seed;
  o.limits.moveCap = 12;
  return o;
}

TEST(Simulation, TheSameSeedGivesTheSameReportWithEveryField) {
  std::string error;
  const SimulationReport report = Simulate(Small(5), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(report.saveFailures, "");
  const eng::Json first = ReportJson(report);
  SimulationOptions sideBySide = Small(5);
  sideBySide.jobs = 3;  // four runs over three processes: uneven shares
  EXPECT_EQ(ReportJson(Simulate(sideBySide, error)), first) << "the same report for any number of processes";
  ASSERT_EQ(error, "");
  ASSERT_EQ(first["levels"].size(), 2u);
  for (const eng::Json& level : first["levels"]) {
    SCOPED_TRACE(level.dump());
    for (const char* key : {"id", "name", "runs", "wins", "winRate", "moves", "gameSeconds", "endings"})
      EXPECT_TRUE(level.contains(key)) << key;
    EXPECT_EQ(level["runs"], 2);
    int ended = 0;
    for (const auto& [why, count] : level["endings"].items()) ended += count.get<int>();
    EXPECT_EQ(ended, 2) << "every run ends one way";
    EXPECT_GT(level["moves"]["mean"].get<double>(), 0.0) << "the bot made moves through the pointer";
    EXPECT_GT(level["gameSeconds"]["mean"].get<double>(), 0.0);
  }
  EXPECT_EQ(first["levels"][1]["name"], "Level_005");
}

// Saves that never land: the runs still play and count, and the report says what was not saved,
// whether the runs played here or in forked processes (whose failures nothing else hears).
TEST(Simulation, FailedSavesAreReportedFromEveryProcess) {
  for (const int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    SimulationOptions o = Small(5);
    o.jobs = jobs;
    o.saveFiles = [] {
      auto full = std::make_unique<eng::FaultyFileSystem>(NewMemorySaves());
      full->FailAlways(eng::FileCall::Rename, ENOSPC);
      return full;
    };
    std::string error;
    const SimulationReport report = Simulate(o, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(report.levels.size(), 2u);
    EXPECT_GT(report.gameSeconds, 0.0);
    EXPECT_NE(report.saveFailures.find("not saved: "), std::string::npos) << report.saveFailures;
    EXPECT_EQ(report.saveFailures.find("process ") != std::string::npos, jobs > 1) << report.saveFailures;
  }
}

TEST(Simulation, AnUnknownLevelIsAnError) {
  SimulationOptions o = Small(0);
  o.levels = {99};
  std::string error;
  Simulate(o, error);
  EXPECT_NE(error.find("no level with id 99"), std::string::npos) << error;
  o.levels.clear();
  o.levelNames = {"Level_404"};
  Simulate(o, error);
  EXPECT_NE(error.find("no level called 'Level_404' (the levels: Level_001, "), std::string::npos) << error;
}

TEST(Simulation, LevelsAreNamedAsScenariosNameThemOrByIdInDigits) {
  SimulationOptions o = Small(0);
  o.runs = 1;
  o.levels.clear();
  o.levelNames = {"Level_005", "0"};
  std::string error;
  const SimulationReport report = Simulate(o, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(report.levels.size(), 2u);
  EXPECT_EQ(report.levels[0].name, "Level_005");
  EXPECT_EQ(report.levels[1].name, "Level_001");
}

}  // namespace
}  // namespace mk
