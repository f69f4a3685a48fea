// The scene object of one board position: a state object per cell state, the
// stack of blocks for the state Cell, and the units standing on the cell.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/rules/GridState.h"

namespace mk {

class GridCell;
class GridStateManager;
class Unit;

class CellShelter : public eng::Component {
 public:
  // Attachment points inside the cell object (children of the template).
  struct Parents {
    eng::Ref<eng::GameObject> animParent;
    eng::Ref<eng::GameObject> emptyStateParent;
    eng::Ref<eng::GameObject> closeStateParent;
    eng::Ref<eng::GameObject> cellStateParent;  // blocks are created here
    eng::Ref<eng::GameObject> unitStateParent;  // units standing on the cell are attached here
  };

  Parents stateParents;
  eng::Ref<GridStateManager> emptyState, closeState, unitState;
  std::vector<eng::Ref<GridStateManager>> cellsState;  // the blocks, bottom first
  std::vector<eng::Ref<Unit>> unitList;                // the first is the base unit

  // Keeps the cell and files this object in the register under its current state.
  void SetGridCell(GridCell* newGridCell);
  // Switches the state objects, re-files, saves and raises; then records the state.
  void SetType(GridState newState);
  // Leaves the shown state and enters `newState` (objects only).
  void StateChanger(GridState newState);
  // Highlight of the current state's object.
  void HighlightShelter(bool stat);
  // The object that shows the current state.
  GridStateManager* GetGridStateManager() const;
  // Footprint of the empty and closed state objects.
  void SetSize(eng::Vec3 size);
  std::vector<eng::Ref<GridStateManager>>& GetCells() { return cellsState; }
  GridCell* GetGridCell() const { return _gridCell; }
  // The state whose objects are shown now (the design keeps it as the "previous" state of the next switch).
  GridState GetShownState() const { return _previousGridState; }

 private:
  GridCell* _gridCell = nullptr;
  GridState _previousGridState = GridState::Close;
};

}  // namespace mk
