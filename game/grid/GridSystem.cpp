/*
 * Builds a board's cells from its settings and converts between grid and scene positions. The map
 * owns the cells and finds them by position, while _order points at the same cells in creation
 * order, so the two must be filled and cleared together. The lookups behind the rules' view treat
 * a position off the board as normal and answer Null, 0 or a null pointer, whereas GridActions
 * logs an error when asked to set or clear a unit there.
 */
#include "game/grid/GridSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/grid/GridSettings.h"
#include "game/grid/InitialGridBoard.h"
#include "game/units/Unit.h"

namespace mk {

namespace {

// Nearest whole number, halves to the even neighbour whatever the FPU's rounding mode.
std::int32_t RoundHalfEven(float v) {
  // Rounding down rather than towards zero keeps the rest between 0 and 1 for negative values too:
  // -2.5 gives -3 and 0.5.
  const float down = std::floor(v);
  const float rest = v - down;
  auto r = static_cast<std::int32_t>(down);
  if (rest > 0.5f) return r + 1;
  if (rest < 0.5f) return r;
  // Exact halves go to the even side: 2.5 stays at 2, 3.5 becomes 4, and -2.5 goes from -3 up to
  // -2.
  return r % 2 == 0 ? r : r + 1;
}

}  // namespace

// The settings are kept by pointer and must outlive the board. A later change of cell size alters
// the position arithmetic, but a change of height or columns adds no cells.
GridSystem::GridSystem(BoardSettings& boardSettings) : _boardSettings(&boardSettings) {
  _gridCells.clear();
  for (std::int32_t x = boardSettings.GetStartValue(); x < boardSettings.GetEndValue(); ++x) {
    for (std::int32_t z = 0; z < boardSettings.gridHeight; ++z) {
      const GridPosition p{x, z};
      auto cell = std::make_unique<GridCell>(p);
      // The plain pointer has to be taken before the move below empties the unique_ptr; the cell
      // keeps its address when the map grows.
      _order.push_back(cell.get());
      _gridCells.emplace(p, std::move(cell));
    }
  }
}

eng::Vec3 GridSystem::GetWorldPosition(GridPosition p) const {
  const eng::Vec2 size = _boardSettings->gridCellSize;
  return {size.x * static_cast<float>(p.x), 0.f, size.y * static_cast<float>(p.z)};
}

GridPosition GridSystem::GetGridPosition(eng::Vec3 worldPosition) const {
  const eng::Vec2 size = _boardSettings->gridCellSize;
  // With a cell size of 2, a scene x of 3 gives 1.5 and so column 2, and an x of 5 gives 2.5 and
  // also column 2. Both cell sizes must be non-zero.
  return {RoundHalfEven(worldPosition.x / size.x), RoundHalfEven(worldPosition.z / size.y)};
}

GridCell* GridSystem::GetGridCell(GridPosition gridPosition) const {
  auto it = _gridCells.find(gridPosition);
  return it == _gridCells.end() ? nullptr : it->second.get();
}

eng::Vec3 GridSystem::GetShelterSize() {
  BoardSettings& s = *_boardSettings;
  // The clamp changes the shared settings: a 3 by 1 shelter in a 2 by 2 cell becomes 2 by 1 and
  // stays so even if the cell size grows later.
  s.shelterSize.x = std::min(s.shelterSize.x, s.gridCellSize.x);
  s.shelterSize.y = std::min(s.shelterSize.y, s.gridCellSize.y);
  return {s.shelterSize.x, 0.f, s.shelterSize.y};
}

GridState GridSystem::StateAt(GridPosition position) const {
  const GridCell* cell = GetGridCell(position);
  return cell ? cell->GetGridState() : GridState::Null;
}

int GridSystem::BlockCountAt(GridPosition position) const {
  const GridCell* cell = GetGridCell(position);
  if (!cell) return 0;
  // The cell object's stack once it is built; the design entry's before.
  if (const CellShelter* shelter = cell->GetCellShelter())
    return static_cast<int>(shelter->cellsState.size());
  const InitialGridBoard* board = cell->GetGridBoard();
  return board ? static_cast<int>(board->cells.size()) : 0;
}

const UnitData* GridSystem::FirstUnitKindAt(GridPosition position) const {
  const GridCell* cell = GetGridCell(position);
  const Unit* unit = cell ? cell->GetBaseUnit() : nullptr;
  return unit ? unit->GetUnitSo() : nullptr;
}

// Reads the design entry, not the unit standing on the cell, so it can name a kind where
// FirstUnitKindAt gives null.
const PrefabData* GridSystem::HiddenKindAt(GridPosition position) const {
  const GridCell* cell = GetGridCell(position);
  const InitialGridBoard* board = cell ? cell->GetGridBoard() : nullptr;
  return board && !board->units.empty() ? board->units.front() : nullptr;
}

void GridSystem::RemoveGridSystem() {
  // The plain pointers go first, so the list does not hold pointers to destroyed cells.
  _order.clear();
  _gridCells.clear();
}

std::unique_ptr<GridSystem> GridCreator::CreateGrid(GridSettings& gridSettings) {
  return std::make_unique<GridSystem>(gridSettings.boardSettings);
}

void GridActions::SetUnitAtGridPosition(const GridSystem& g, GridPosition p, Unit* unit) {
  GridCell* cell = g.GetGridCell(p);
  if (!cell) {
    eng::Log::Error("GridActions::SetUnitAtGridPosition: no cell at " + p.ToString() +
                    "; check the position");
    return;
  }
  cell->SetUnit(unit);
}

// Null means either no cell or no base unit, and neither is logged.
Unit* GridActions::GetUnitAtGridPosition(const GridSystem& g, GridPosition p) {
  GridCell* cell = g.GetGridCell(p);
  return cell ? cell->GetBaseUnit() : nullptr;
}

void GridActions::ClearUnitAtGridPosition(const GridSystem& g, GridPosition p) {
  GridCell* cell = g.GetGridCell(p);
  if (!cell) {
    eng::Log::Error("GridActions::ClearUnitAtGridPosition: no cell at " + p.ToString() +
                    "; check the position");
    return;
  }
  cell->ClearUnit();
}

}  // namespace mk
