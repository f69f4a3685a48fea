#include "game/level/LevelSO.h"

namespace mk {

void LevelSO::SetData(const eng::Json& newData) {
  _boardData = BoardData::FromJson(newData, catalogue);
  ObjectDataDictionaryUpdate(&baseDataSoArray);
}

void LevelSO::Clear(const std::vector<BaseData*>* baseDataSO) {
  _boardData.ClearBoardData();
  GameDataSO::Clear(baseDataSO);
}

}  // namespace mk
