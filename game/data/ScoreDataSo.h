// The score container: groups the Score and HighScore values.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/GameDataSO.h"

namespace mk {

struct ScoreData {};

class ScoreDataSo final : public GameDataSO {
 public:
  explicit ScoreDataSo(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}

  const ScoreData& GetScoreData() const { return scoreData; }

  eng::Json GetJsonObjectData() const override { return eng::Json::object(); }
  // A fresh object (nothing to read), then the lookup refreshed from the values.
  void SetData(const eng::Json&) override {
    scoreData = ScoreData{};
    ObjectDataDictionaryUpdate(&baseDataSoArray);
  }

 private:
  ScoreData scoreData;
};

}  // namespace mk
