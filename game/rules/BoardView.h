// What the board's rules may read of a board, position by position. Read-only,
// and narrow on purpose: a rule that needs more of the board says so here.
// GridSystem provides it in play; tests draw one as text.
#pragma once

#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"

namespace mk {

class PrefabData;
class UnitData;

namespace rules {

class BoardView {
 public:
  // Whether the board has a cell at the position.
  virtual bool HasCell(GridPosition position) const = 0;
  // The cell's state; Null where the board has no cell.
  virtual GridState StateAt(GridPosition position) const = 0;
  // Blocks still covering the cell; 0 where there is none.
  virtual int BlockCountAt(GridPosition position) const = 0;
  // The catalogue entry of the cell's first unit (the one that counts), or none.
  virtual const UnitData* FirstUnitKindAt(GridPosition position) const = 0;
  // The unit that comes up when the cell opens (its design entry's first unit), or none.
  virtual const PrefabData* HiddenKindAt(GridPosition position) const = 0;

 protected:
  ~BoardView() = default;
};

}  // namespace rules
}  // namespace mk
