// A unit action asset: which cells around a unit's cell an action concerns and
// which action template runs on them. One asset is shared by every unit kind
// that lists it, and so are the cells it remembers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/units/UnitActionData.h"

namespace mk {

class CellShelter;
class GridCell;

class UnitActionSO {
 public:
  using Callback = std::function<void()>;

  explicit UnitActionSO(std::string name) : _name(std::move(name)) {}
  UnitActionSO(const UnitActionSO&) = delete;
  UnitActionSO& operator=(const UnitActionSO&) = delete;
  const std::string& Name() const { return _name; }

  ObjectTemplateRef unitActionPrefab;       // its object carries the UnitAction to run
  std::vector<UnitActionData> unitActions;  // rules applied in order, cells concatenated

  // Creates the action on the cells last computed around this base cell (computed now when the remembered
  // ones were computed around another cell, or there are none); no base cell: nothing.
  void ActionStart(GridCell* baseGridCell, Callback endAction, Callback completeAction,
                   Callback failAction) const;
  // Recomputes and remembers the cells of every rule around the base cell.
  std::vector<GridCell*> GetEffectedGrids(GridCell* baseGridCell) const;
  // The cells of one rule around the base cell.
  static std::vector<GridCell*> GetGridCell(const UnitActionData& data, GridCell* baseGridCell);
  // The remembered cells whose board still exists.
  std::vector<GridCell*> RememberedCells() const;

 private:
  // A remembered cell keeps its cell object's handle: once the board it belongs
  // to is gone the cell is forgotten instead of read.
  struct Remembered {
    GridCell* cell = nullptr;
    eng::Ref<CellShelter> shelter;
  };

  std::string _name;
  mutable std::vector<Remembered> _effectedGridCells;
  mutable eng::Ref<CellShelter> _effectedBase;  // the cell they were computed around
};

}  // namespace mk
