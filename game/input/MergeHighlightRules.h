// What lights in merge levels: the landing cell, or the cells a merge would hit
// and the unit it would merge into.
#pragma once

#include "game/input/HighlightRules.h"

namespace mk {

class MergeHighlightRules : public HighlightRules {
 public:
  static constexpr const char* TemplateName = "MergeHighlightRules";

  // Empty: the empty-cell rule. Unit with an equal first unit: its covered action cells and its merge look.
  void Highlight(const std::vector<Unit*>& unitList, const std::vector<GridCell*>& gridCellList) override;
};

}  // namespace mk
