// The board in memory: one GridCell per position, and the arithmetic between
// grid positions and scene positions (the board's parent stands at the origin).
// It is also the view the board's rules read, straight from its cells.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "game/grid/BoardSettings.h"
#include "game/grid/GridCell.h"
#include "game/rules/BoardView.h"

namespace mk {

struct GridSettings;

class GridSystem final : public rules::BoardView {
 public:
  // Cells for every column from GetStartValue() to GetEndValue() (outer) and row 0..height-1 (inner).
  explicit GridSystem(BoardSettings& boardSettings);
  GridSystem(const GridSystem&) = delete;
  GridSystem& operator=(const GridSystem&) = delete;

  // (cellSize.x * x, 0, cellSize.y * z).
  eng::Vec3 GetWorldPosition(GridPosition gridPosition) const;
  // Nearest position, halves to even; it need not be on the board.
  GridPosition GetGridPosition(eng::Vec3 worldPosition) const;
  // The cell there, or null.
  GridCell* GetGridCell(GridPosition gridPosition) const;
  // shelterSize clamped to gridCellSize (written back), as (x, 0, y).
  eng::Vec3 GetShelterSize();
  // Drops every cell (their scene objects are the grid manager's to destroy).
  void RemoveGridSystem();

  // Every cell in creation order.
  const std::vector<GridCell*>& Cells() const { return _order; }
  BoardSettings& Settings() const { return *_boardSettings; }

  // The rules' view of the cells.
  bool HasCell(GridPosition position) const override { return GetGridCell(position) != nullptr; }
  GridState StateAt(GridPosition position) const override;
  int BlockCountAt(GridPosition position) const override;
  const UnitData* FirstUnitKindAt(GridPosition position) const override;
  const PrefabData* HiddenKindAt(GridPosition position) const override;

 private:
  BoardSettings* _boardSettings;
  std::unordered_map<GridPosition, std::unique_ptr<GridCell>, GridPositionHash> _gridCells;
  std::vector<GridCell*> _order;
};

// Builds and removes boards.
struct GridCreator {
  static std::unique_ptr<GridSystem> CreateGrid(GridSettings& gridSettings);
  static void DestroyGrid(GridSystem& gridSystem) { gridSystem.RemoveGridSystem(); }
};

// Shortcuts by grid position.
struct GridActions {
  static GridCell* GetGridCellAtGridPosition(const GridSystem& g, GridPosition p) { return g.GetGridCell(p); }
  static void SetUnitAtGridPosition(const GridSystem& g, GridPosition p, Unit* unit);
  static Unit* GetUnitAtGridPosition(const GridSystem& g, GridPosition p);
  static void ClearUnitAtGridPosition(const GridSystem& g, GridPosition p);
};

}  // namespace mk
