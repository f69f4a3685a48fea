// Every shipped level's goals can be met from its board: a collect goal asks
// for no more blocks of its kind than the design holds, and a timed level
// gives at least the minimum time.
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/economy/LevelTimer.h"
#include "game/level/LevelSO.h"

namespace mk {
namespace {

TEST(ShippedLevelGoals, AreWithinWhatTheBoardHolds) {
  AssetDatabase db;
  const ContentLoadReport report = LoadContent(MERGEKEEP_SOURCE_DIR "/content", StandardContentKinds(), db);
  ASSERT_TRUE(report.Ok());
  int timed = 0;
  for (LevelSO* level : db.All<LevelSO>()) {
    SCOPED_TRACE(level->Name());
    int sum = 0;
    for (const MissionData& goal : level->levelCompleteMission) {
      const int onBoard = level->gridSettings.GetBoardSpecificPrefabCount(goal.data.prefabData);
      const int amount = goal.missionAmount == 0 ? onBoard : goal.missionAmount;
      EXPECT_GT(onBoard, 0) << goal.data.prefabData->Name() << " is not on the board";
      if (goal.missionType == MissionType::Collect) {
        EXPECT_LE(amount, onBoard) << goal.data.prefabData->Name();
      }
      sum += amount;
    }
    if (!level->levelSettings.isHaveTimer) continue;
    ++timed;
    EXPECT_GE(LevelTimer::LevelTime(sum, level->levelSettings.extraPlayTimeSecond),
              LevelTimer::kMinimumSeconds);
  }
  EXPECT_GE(timed, 1) << "one level plays against the clock";
}

}  // namespace
}  // namespace mk
