// Builds a level from its definition: records it where the game reads it,
// creates the mode's objects, the board (fresh or resumed), hands over the
// goals, replays the cleared rows and starts the level.
#pragma once

#include <vector>

#include "engine/core/SingleInstance.h"
#include "game/grid/InitialGridBoard.h"
#include "game/level/LevelSettings.h"

namespace mk {

class BoardData;
class GridManager;
class LevelMissionController;
class LevelSO;
class LevelSettingsManager;
class PrefabData;
struct GridSettings;

class LevelCreateManager : public eng::SingleInstance<LevelCreateManager> {
 public:
  void Awake() override;
  void CreateLevel(LevelSO* levelSo);

  // The level built last; these outlive a scene change.
  static LevelSO* GetLevelSO() { return _levelSO; }
  static BoardData* GetBoardData() { return _boardData; }
  static LevelSettings GetLevelSettings() { return _levelSettings; }
  static GridSettings* GetGridSettings() { return _gridSettings; }
  static const std::vector<const PrefabData*>& GetUnitPack() { return _unitPack; }
  // Records a grid definition and unit pack without building (headless tools and tests).
  static void SetLevelData(GridSettings* gridSettings, std::vector<const PrefabData*> unitPack) {
    _gridSettings = gridSettings;
    _unitPack = std::move(unitPack);
  }
  // Records level numbers without building (headless tools and tests).
  static void SetLevelSettings(const LevelSettings& settings) { _levelSettings = settings; }
  // Forgets the level built last (tests start from nothing).
  static void ResetStatics();

 private:
  eng::Ref<GridManager> _gridManager;
  eng::Ref<LevelMissionController> _levelMissionController;
  eng::Ref<LevelSettingsManager> _levelSettingsManager;

  static inline LevelSO* _levelSO = nullptr;
  static inline BoardData* _boardData = nullptr;
  static inline LevelSettings _levelSettings;
  static inline GridSettings* _gridSettings = nullptr;
  static inline std::vector<const PrefabData*> _unitPack;
  // A resumed board's cell descriptions; its cells point into them until the next build.
  static inline std::vector<InitialGridBoard> _resumedBoards;
};

}  // namespace mk
