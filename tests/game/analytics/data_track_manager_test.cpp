// What the analytics reporter sends for each level and wave event, and that
// it sends nothing while the player's analytics switch is off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/analytics/DataTrackManager.h"
#include "game/data/BaseData.h"
#include "game/level/LevelEvents.h"
#include "tests/game/analytics/AnalyticsRecorder.h"

namespace mk {
namespace {

// Compares the compact JSON text as a whole, so a renamed, added, missing or reordered field fails
// as surely as a wrong value.
TEST(DataTrackManager, ReportsEachEventWithItsValues) {
  struct Case {
    eng::AnalyticsReport report;
    const char* json;
  };
  // For level 4, wave 2, the wave number goes out as score and ends both levelCollection2
  // (level_4_2) and missionName (start_wave_4_2). A finished wave is wave_complete in missionType
  // but clear_wave in missionName. The game start carries nothing but its call.
  const Case cases[] = {
      {DataTrackManager::LevelStartReport(7),
       R"({"call":"level_start","levelNumber":7,"missionType":"Level","missionName":"Level"})"},
      {DataTrackManager::LevelCompleteReport(7),
       R"({"call":"level_complete","levelNumber":7,"attemptNumber":0,"missionType":"Level","missionName":"Level"})"},
      {DataTrackManager::LevelFailReport(3),
       R"({"call":"level_fail","levelNumber":3,"missionType":"Level","missionName":"Level"})"},
      {DataTrackManager::WaveStartReport(4, 2),
       R"({"call":"level_step","levelNumber":4,"score":2,"levelCollection1":"level_4",)"
       R"("levelCollection2":"level_4_2","missionType":"wave_start","missionName":"start_wave_4_2"})"},
      {DataTrackManager::WaveCompleteReport(4, 2),
       R"({"call":"level_step","levelNumber":4,"score":2,"levelCollection1":"level_4",)"
       R"("levelCollection2":"level_4_2","missionType":"wave_complete","missionName":"clear_wave_4_2"})"},
      {DataTrackManager::GameStartReport(), R"({"call":"game_start"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::DumpCompact(c.report.ToJson()), c.json);
}

TEST(DataTrackManager, PassesEveryEventOnOnceAndNoneWhileSwitchedOff) {
  eng::Engine engine;
  test::AnalyticsRecorder recorder;
  DataSO setting("Analytics", DataValueTypes::Bool, {"True", "0"});
  auto* reporter = eng::CreateGameObject("Reporter")->AddComponent<DataTrackManager>();
  reporter->analyticsSetting = &setting;
  engine.RunFrames(1);
  recorder.reports.clear();  // the game start, if this run had not reported one yet

  // Expected order: index 0 is the level start, wave w lands at 1 + 2w (start) and 2 + 2w
  // (complete), and the level's completion is index 7. So index 1 is wave 0 starting, index 6 is
  // wave 2 completing, and the total is 8.
  LevelEvents::OnLevelStart(4);
  for (int wave = 0; wave < 3; ++wave) {
    LevelEvents::OnWaveStart(4, wave);
    LevelEvents::OnWaveComplete(4, wave);
  }
  LevelEvents::OnLevelComplete(4);
  ASSERT_EQ(recorder.reports.size(), 8u);
  EXPECT_EQ(recorder.reports[1], DataTrackManager::WaveStartReport(4, 0));
  EXPECT_EQ(recorder.reports[6], DataTrackManager::WaveCompleteReport(4, 2));

  // The setting holds its value as text. Changing it with the reporter already running must
  // silence the very next event, so the count stays at 8.
  setting.parameters.Value = "False";
  LevelEvents::OnLevelFail(4);
  LevelEvents::OnWaveStart(4, 3);
  EXPECT_EQ(recorder.reports.size(), 8u);
}

}  // namespace
}  // namespace mk
