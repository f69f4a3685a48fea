// The progression container: groups the Level, FakeLevel and LevelName values.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/GameDataSO.h"

namespace mk {

struct LevelData {};

class LevelDataSO final : public GameDataSO {
 public:
  explicit LevelDataSO(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}

  const LevelData& GetLevelData() const { return levelData; }

  eng::Json GetJsonObjectData() const override { return eng::Json::object(); }
  // A fresh object (nothing to read), then the lookup refreshed from the values.
  void SetData(const eng::Json&) override {
    levelData = LevelData{};
    ObjectDataDictionaryUpdate(&baseDataSoArray);
  }

 private:
  LevelData levelData;
};

}  // namespace mk
