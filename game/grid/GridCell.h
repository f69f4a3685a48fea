// One board position in memory: its state, its scene object (which holds the
// units standing on it) and the design entry it was created from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/grid/CellShelter.h"  // Ref<CellShelter> reads need the full type
#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"

namespace mk {

class CellShelter;
class Unit;
struct InitialGridBoard;

class GridCell {
 public:
  explicit GridCell(GridPosition position) : _gridPosition(position) {}
  GridCell(const GridCell&) = delete;
  GridCell& operator=(const GridCell&) = delete;

  CellShelter* GetCellShelter() const { return _cellShelter.Get(); }
  GridState GetGridState() const { return _gridState; }
  InitialGridBoard* GetGridBoard() const { return _gridBoard; }
  void SetGridBoard(InitialGridBoard* board) { _gridBoard = board; }
  GridPosition GetGridPosition() const { return _gridPosition; }

  // Keeps the shelter and tells it its cell.
  void SetCellObject(CellShelter* shelter);
  // Records the state and has the shelter switch its objects, re-file, save and raise.
  void SetGridState(GridState state);
  // Puts the unit on the cell (it moves there over time); null is ClearUnit.
  void SetUnit(Unit* unit);
  // As SetUnit, but the unit is placed at once.
  void SetUnitFast(Unit* unit);
  // The units standing here, or null when there are none.
  const std::vector<eng::Ref<Unit>>* GetUnitList() const;
  // The first unit standing here (the one that counts), or null.
  Unit* GetBaseUnit() const;
  // A new, empty unit list; units and state are left alone.
  void ClearUnit();
  // Highlight of the current state object on or off.
  void HighLightControl(bool isActive);
  // Position, a line break, and the base unit's name.
  std::string ToString() const;

 private:
  eng::Ref<CellShelter> _cellShelter;
  GridPosition _gridPosition;
  GridState _gridState = GridState::Close;
  InitialGridBoard* _gridBoard = nullptr;
};

}  // namespace mk
