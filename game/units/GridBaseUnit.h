// A unit that lives on a board cell and moves through its movement component.
#pragma once

#include "game/input/UnitBaseMovement.h"
#include "game/units/Unit.h"

namespace mk {

class GridBaseUnit : public Unit {
 public:
  eng::Ref<UnitBaseMovement> unitMovement;  // on the same object; set by the template

  // Records the cell, shows the unit and snaps it to the cell's origin.
  void SetGridCellFast(GridCell* newGridCell) override;
  // Records the cell, raises MoveStartEvent and glides there, then PlayShowAction.
  void SetGridCell(GridCell* newGridCell) override;
  // Glides back to the cell's origin (raising the event), or to LastDropPosition without a cell.
  void BackToPreviousCell() override;
  // Actions of this unit that have ended since it was made.
  int EndActionCount() const { return _endActionCount; }

 protected:
  // Starts every action of the unit's entry on its current cell, in order; each ends in EndAction.
  void StartActions();
  // Callback of every started action: once all have ended, the unit reports its turn over (the
  // out-of-move check) and, when ReportsCollected, its kind to the goals.
  void EndAction();
  virtual bool ReportsCollected() const { return true; }
  // Empties the cell it leaves, then keeps the new one.
  void GridCellSet(GridCell* newGridCell) override;

 private:
  int _endActionCount = 0;
};

}  // namespace mk
