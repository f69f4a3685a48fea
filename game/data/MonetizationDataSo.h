// The currency container: which values it groups is content.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/GameDataSO.h"

namespace mk {

struct MonetizationData {};

class MonetizationDataSo final : public GameDataSO {
 public:
  explicit MonetizationDataSo(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}

  const MonetizationData& GetMonetizationData() const { return monetizationData; }

  eng::Json GetJsonObjectData() const override { return eng::Json::object(); }
  // A fresh object (nothing to read), then the lookup refreshed from the values.
  void SetData(const eng::Json&) override {
    monetizationData = MonetizationData{};
    ObjectDataDictionaryUpdate(&baseDataSoArray);
  }

 private:
  MonetizationData monetizationData;
};

}  // namespace mk
