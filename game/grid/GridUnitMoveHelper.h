// The cell a dropped unit goes to (the drop target of game/rules/DropTarget.h)
// on the current board: the cell under it when usable, else the first usable
// one around it.
#pragma once

namespace mk {

class GridCell;
class Unit;

struct GridUnitMoveHelper {
  // B when Null, Empty or holding an equal unit; else the first surrounding cell
  // that is Empty or holds an equal unit; else B.
  static GridCell* GridStateControl(GridCell* baseCell, const Unit* unit);
  // The cell under the unit's position; none off the board or for no unit.
  static GridCell* GetCellUnder(const Unit* unit);
  // The closest usable cell (the design's name): GridStateControl of the cell under the unit; none off
  // the board or when it is the unit's own cell.
  static GridCell* GetClosedGrid(const Unit* unit);
};

}  // namespace mk
