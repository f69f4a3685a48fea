// Drops in tower-defence levels: only onto empty cells; units never merge by dropping.
#pragma once

#include "game/input/DropRules.h"

namespace mk {

class TowerDefenceModUnitDropRules : public DropRules {
 public:
  static constexpr const char* TemplateName = "TowerDefenceDropRules";

  // The cell under the unit is Empty.
  bool CanDrop(Unit* unit) override;
  // The closest usable cell when it is Empty; anything else is refused.
  bool Drop(Unit* unit) override;
};

}  // namespace mk
