// The plain merge, run on the unit that was merged into: the next level
// appears on its cell (or, at the top level, the cell is freed or closes) and
// the covered side neighbours lose a block one after another.
#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/units/UnitAction.h"

namespace mk {

class GridCell;
class Unit;

class MergeAction : public UnitAction {
 public:
  static constexpr const char* TemplateName = "MergeAction";

  // What every merge does to the cells around it: the covered side neighbours of `cell` lose a block one
  // after another, and a merge that hit any counts for the combo.
  static eng::Routine HitNeighboursIe(GridCell& cell);

 protected:
  void ActionPlay() override;

 private:
  // No cells: ends at once. Otherwise lights the covered action cells and merges.
  eng::Routine ActionIe();
  // The merge, the end, then the merged-into unit goes.
  eng::Routine MergeIe(eng::Ref<Unit> unit);
  // Next level or freed cell, feedback, then the neighbour hits.
  eng::Routine Merge(eng::Ref<Unit> unit);
};

}  // namespace mk
