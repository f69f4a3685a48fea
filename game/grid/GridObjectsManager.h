// The board-wide register of cell objects by state, and the event raised
// whenever a cell changes state.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "game/rules/GridState.h"

namespace mk {

class CellShelter;

class GridObjectsManager : public eng::SingleInstance<GridObjectsManager> {
 public:
  using Register = std::map<GridState, std::vector<eng::Ref<CellShelter>>>;

  // A new game scene's manager starts with an empty register.
  GridObjectsManager() { GridCellData.clear(); }

  static inline Register GridCellData;
  static inline eng::Event<GridState, GridState> GridCellsUpdated;  // (previous, new)

  static Register& GetGridCellData() { return GridCellData; }
  // A copy of the list filed under `gridState` (empty when none).
  static std::vector<eng::Ref<CellShelter>> GetCellObjects(GridState gridState);
  // Those still existing whose row is at most the bottom-row counter + 8.
  static std::vector<CellShelter*> GetActiveCellShelters(GridState gridState);
  static void SetCellObject(CellShelter* cellShelter, GridState gridState);
  // Moves the object from `previousState`'s list to `newState`'s, saves its cell, raises.
  static void StateChange(CellShelter* cellShelter, GridState previousState, GridState newState);
};

}  // namespace mk
