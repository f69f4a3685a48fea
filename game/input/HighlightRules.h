// A level mode's rule for what lights while a unit hangs over the board;
// registers itself with UnitHighLightManager on its first frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace mk {

class GridCell;
class Unit;

class HighlightRules : public eng::Component {
 public:
  void Start() override;
  virtual void Highlight(const std::vector<Unit*>& unitList, const std::vector<GridCell*>& gridCellList) {
    (void)unitList;
    (void)gridCellList;
  }
  // A non-booster lights its cell; a booster lights the block cells of its pattern instead.
  static void EmptyGridHighlight(GridCell* gridCell, Unit* unitSc);
};

}  // namespace mk
