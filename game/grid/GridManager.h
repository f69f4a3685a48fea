// Owns the level's board in memory and has its cell objects built and removed.
#pragma once

#include <memory>

#include "engine/core/SingleInstance.h"
#include "game/grid/GridSystem.h"

namespace mk {

class CreateGridObjects;
struct GridSettings;

class GridManager : public eng::SingleInstance<GridManager> {
 public:
  eng::Ref<mk::CreateGridObjects> createGridObjects;  // set by the scene; Instance() when unset

  // Keeps the settings, removes the old board, builds a new one.
  void CreateGrid(GridSettings& newGridSettings);
  // Builds the cell objects of `initialGridBoard` on the current board.
  void CreateGridObjects(std::vector<InitialGridBoard>& initialGridBoard);
  // Empties the current board and destroys every cell object at once.
  void RemoveGridSystem();
  // The cell under a world position, or null.
  GridCell* GetGridCell(eng::Vec3 worldPos) const;
  GridCell* GetGridCellAtGridPosition(GridPosition gridPosition) const;

  // Rows: at least 10 rows, and at least 7 always stay in play.
  bool CanCleanRow(int rowId) const;
  // CanCleanRow, and no visited cell of the row is covered.
  bool CheckRowForAllGridsClean(int rowId) const;
  // Takes the row out of play: its units vanish, its cells become Null.
  void CleanGridsInsideRow(int rowId);

  GridSystem* GetGridSystem() const { return _gridSystem.get(); }
  // The current board as the rules read it; a board without cells before one is built.
  const rules::BoardView& Board() const;
  GridSettings* GetGridSettings() const { return _gridSettings; }

 private:
  mk::CreateGridObjects& Creator();

  GridSettings* _gridSettings = nullptr;
  std::unique_ptr<GridSystem> _gridSystem;
};

}  // namespace mk
