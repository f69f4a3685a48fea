// The player's place in the level list: picks the level to build when the
// game scene starts, clears a finished level's board when its mode asks,
// and moves on after a win.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "game/data/DataTypes.h"
#include "game/data/EventData.h"
#include "game/data/Parameters.h"

namespace mk {

class BaseData;
class LevelCollectorSO;
class LevelCreateManager;
class LevelDataSO;
class LevelSO;

class LevelDataManager : public eng::SingleInstance<LevelDataManager> {
 public:
  // Where the completion screen opens, with the level's rewards.
  static inline eng::Event<const std::vector<EventData>&> CompleteScreenRequested;
  // Where the failure screen opens.
  static inline eng::Event<> FailScreenRequested;

  LevelCollectorSO* levelCollectorSo = nullptr;
  LevelDataSO* levelDataSo = nullptr;

  // Loads every data asset, then builds the level of GetLevelId().
  void Start() override;

  // Level while the list lasts, else FakeLevel.
  int GetLevelId();
  // Past the end of the list: levels are replayed by FakeLevel.
  bool IsReplay() const;
  // Clears the board when the mode says so, saves the win (the level number moved on, the rewards
  // paid, the board) as one group, then asks for the completion screen with the level's rewards and
  // the bonus of any timed event running now.
  void LevelDone();
  // Clears the board when the mode says so, then asks for the failure screen.
  void LevelFail();
  // Advances Level (or FakeLevel) and LevelName, saves everything, loads the next game scene.
  void GoNextLevel();
  // The progression values after a win, computed without changing them.
  std::vector<std::pair<BaseData*, Parameters>> ProgressAfterWin();
  // Adds `levelId` to Level.
  void SetLevelData(int levelId);
  // A shown level number of 0 or less becomes 1 more.
  void CheckLevelName();

  LevelSO* GetCurrentLevel() const { return _currentLevel; }

 private:
  // The progression value of that key; null (logged) when the container lacks it.
  BaseData* Value(DataTypes dataType);
  int ReadInt(DataTypes dataType);
  int LevelCount() const;
  // Deletes the level's file and empties it in memory.
  void CleanBoard();
  // Pins the files a win changes to their state after it and saves every file as one group.
  void RecordWin(const std::vector<EventData>& rewards);

  eng::Ref<LevelCreateManager> _levelCreateManager;
  LevelSO* _currentLevel = nullptr;
};

}  // namespace mk
