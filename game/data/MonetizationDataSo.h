// The currency container: which values it groups is content.
// Its own object has no fields, so its file holds {}.
#pragma once

#include "game/data/FieldlessGameDataSO.h"

namespace mk {

struct MonetizationData {};

class MonetizationDataSo final : public FieldlessGameDataSO<MonetizationData> {
 public:
  using FieldlessGameDataSO::FieldlessGameDataSO;

  const MonetizationData& GetMonetizationData() const { return Fields(); }
};

}  // namespace mk
