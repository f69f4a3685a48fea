// A unit that stacks on the units of its cell (tap-to-move levels): setting
// it on a cell only records the cell; its mover places it.
#pragma once

#include "engine/core/GameObject.h"
#include "game/units/GridBaseUnit.h"

namespace mk {

class StackableUnit : public GridBaseUnit {
 public:
  eng::Ref<eng::GameObject> stackPoint;  // where a unit on top would stand

  void SetGridCellFast(GridCell* newGridCell) override;
  // Only records the cell and joins the board list: no event, no move.
  void SetGridCell(GridCell* newGridCell) override;
  // Starts the unit's actions on its cell (it stays in the board list).
  void PlayHideAction() override;

 protected:
  // A stack staying on its cell is not collected: no goal hears of its actions' end.
  bool ReportsCollected() const override { return false; }
};

}  // namespace mk
