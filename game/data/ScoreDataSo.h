// The score container: groups the Score and HighScore values.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/FieldlessGameDataSO.h"

namespace mk {

struct ScoreData {};

class ScoreDataSo final : public FieldlessGameDataSO<ScoreData> {
 public:
  using FieldlessGameDataSO::FieldlessGameDataSO;

  const ScoreData& GetScoreData() const { return Fields(); }
};

}  // namespace mk
