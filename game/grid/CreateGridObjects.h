// Makes the cell objects of a board under the board's parent object.
#pragma once

#include <vector>

#include "engine/core/SingleInstance.h"
#include "game/grid/InitialGridBoard.h"

namespace mk {

class CellData;
class GridStateManager;
class GridSystem;

class CreateGridObjects : public eng::SingleInstance<CreateGridObjects> {
 public:
  eng::Ref<eng::GameObject> gridParent;  // stands at the world origin

  // One cell object per board, in order, with its units and state.
  void CreateGridObject(std::vector<InitialGridBoard>& initialGridBoard, GridSystem& gridSystem);
  // Destroys every child of gridParent at once.
  void DestroyGridObjects();
  // A copy of the entry's block template under `parent`, at local zero, told its entry.
  static GridStateManager* CreateStateObject(const CellData* stateData, eng::GameObject* parent);

 private:
  GridSystem* _gridSystem = nullptr;
};

}  // namespace mk
