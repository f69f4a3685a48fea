// One level definition. Its save file holds the board saved during an
// unfinished visit (BoardData's JSON object).
#pragma once

#include <vector>

#include "game/data/EventData.h"
#include "game/data/GameDataSO.h"
#include "game/economy/MissionData.h"
#include "game/grid/BoardData.h"
#include "game/grid/GridSettings.h"
#include "game/level/LevelSettings.h"

namespace mk {

class AssetDatabase;
class EnemyPathsSO;
class LevelSettingSO;
class WavePackSO;

class LevelSO : public GameDataSO {
 public:
  explicit LevelSO(std::string name, std::string file = {}) : GameDataSO(std::move(name), std::move(file)) {}

  bool tutorialActive = false;
  LevelSettings levelSettings;
  const LevelSettingSO* levelSettingSO = nullptr;
  std::vector<MissionData> levelCompleteMission;
  std::vector<EventData> levelCompleteRewards;
  GridSettings gridSettings;
  // Tower-defence levels: the waves and the enemies' paths beside the board.
  const WavePackSO* wavePack = nullptr;
  const EnemyPathsSO* enemyPaths = nullptr;
  // Where goal items are looked up by name when a saved board is read.
  const AssetDatabase* catalogue = nullptr;

  eng::Json GetJsonObjectData() const override { return _boardData.ToJson(); }
  void SetData(const eng::Json& newData) override;
  // A saved board of the wrong shape, or holding more than the design allows, is a broken file.
  eng::Result<void> CheckData(const eng::Json& data) const override;
  void Clear(const std::vector<BaseData*>* baseDataSO = nullptr) override;
  void LoadBackupData() override { Clear(nullptr); }
  BoardData& GetBoardData() { return _boardData; }

 private:
  BoardData _boardData;
};

}  // namespace mk
