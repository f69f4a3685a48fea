// A container whose own object has no fields (its file holds {}): only the
// values it groups are saved. `Data` is the empty object the design names.
#pragma once

#include "game/data/GameDataSO.h"

namespace mk {

template <class Data>
class FieldlessGameDataSO : public GameDataSO {
 public:
  explicit FieldlessGameDataSO(std::string name, std::string file = {})
      : GameDataSO(std::move(name), std::move(file)) {}

  eng::Json GetJsonObjectData() const override { return eng::Json::object(); }
  // A fresh object (nothing to read), then the lookup refreshed from the values.
  void SetData(const eng::Json&) override {
    _data = Data{};
    ObjectDataDictionaryUpdate(&baseDataSoArray);
  }

 protected:
  const Data& Fields() const { return _data; }

 private:
  Data _data;
};

}  // namespace mk
