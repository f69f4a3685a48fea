// The progression container: groups the Level, FakeLevel and LevelName values.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/FieldlessGameDataSO.h"

namespace mk {

struct LevelData {};

class LevelDataSO final : public FieldlessGameDataSO<LevelData> {
 public:
  using FieldlessGameDataSO::FieldlessGameDataSO;

  const LevelData& GetLevelData() const { return Fields(); }
};

}  // namespace mk
