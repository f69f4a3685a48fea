// What lights in neighbour-merge levels: the chain of equal units a drop would
// merge, and while any unit is dragged, every empty cell's base marker.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/input/HighlightRules.h"

namespace mk {

class NeiMergeHighlight : public HighlightRules {
 public:
  static constexpr const char* TemplateName = "NeiMergeHighlight";

  void OnEnable() override;
  void OnDisable() override;
  // Two or more equal units around: the target pulses and their cells light; then the empty-cell rule.
  void Highlight(const std::vector<Unit*>& unitList, const std::vector<GridCell*>& gridCellList) override;
  // Equal units up to two steps away along side neighbours, none on action; none when fewer than two.
  static std::vector<Unit*> FindSameUnits(const Unit* baseUnit, const GridCell* baseGridCell);

 private:
  eng::Subscription _touching;
};

}  // namespace mk
