/*
 * Ties a level to its saved board: loading parses the JSON into board data, checking tests it
 * against the design, and clearing empties it.
 */
#include "game/level/LevelSO.h"

namespace mk {

void LevelSO::SetData(const eng::Json& newData) {
  _boardData = BoardData::FromJson(newData, catalogue);
  ObjectDataDictionaryUpdate(&baseDataSoArray);
}

eng::Result<void> LevelSO::CheckData(const eng::Json& data) const {
  return BoardData::Check(data, catalogue, gridSettings.initialGridBoards.size());
}

void LevelSO::Clear(const std::vector<BaseData*>* baseDataSO) {
  _boardData.ClearBoardData();
  GameDataSO::Clear(baseDataSO);
}

}  // namespace mk
