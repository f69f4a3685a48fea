// Drops in merge levels: onto an empty cell, or into an equal unit.
#pragma once

#include "game/input/DropRules.h"

namespace mk {

class MergeDropRules : public DropRules {
 public:
  static constexpr const char* TemplateName = "MergeDropRules";

  // The cell under the unit is Empty, or Unit with units on it (equality is tested at merge time).
  bool CanDrop(Unit* unit) override;
  // The closest usable cell: Unit merges, Empty lands; anything else is refused.
  bool Drop(Unit* unit) override;
};

}  // namespace mk
