/*
 * Finds cells either by walking in steps from a base or by drawing from the covered cells nearby.
 * The walk and the single lookup go through the current GridManager board, whereas the random draw
 * starts from the register of cell objects in the state Cell.
 */
#include "game/grid/FindGridCells.h"

#include "engine/core/Random.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/rules/BoosterRules.h"

namespace mk {

GridCell* FindGridCells::CheckHaveGridCell(GridPosition gridPosition) {
  return GridManager::Instance()->GetGridCellAtGridPosition(gridPosition);
}

std::vector<GridCell*> FindGridCells::GetGridCell(GridPosition baseGridPosition, GridPosition nextPos,
                                                  int amount) {
  std::vector<GridCell*> cells;
  for (const GridPosition& at :
       rules::Walk(GridManager::Instance()->Board(), baseGridPosition, nextPos, amount))
    cells.push_back(CheckHaveGridCell(at));
  return cells;
}

std::vector<GridCell*> FindGridCells::GetRandomGridCell(GridPosition base, int amount) {
  std::vector<GridCell*> candidates;
  for (const eng::Ref<CellShelter>& shelter : GridObjectsManager::GetCellObjects(GridState::Cell)) {
    if (!shelter || !shelter->GetGridCell()) continue;
    GridCell* cell = shelter->GetGridCell();
    const GridPosition p = cell->GetGridPosition();
    // The bounds are strict: for base.x = 0, columns -6 to 6 pass and 7 does not. The base cell
    // itself qualifies if it is covered.
    if (base.x - 7 < p.x && p.x < base.x + 7 && base.z - 7 < p.z && p.z < base.z + 7)
      candidates.push_back(cell);
  }
  std::vector<GridCell*> picked;
  for (int i = 0; i < amount && !candidates.empty(); ++i) {
    const int at = eng::Random::Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<std::size_t>(at)]);
    // Removing the drawn cell keeps the picks distinct. With 3 candidates and amount 5, the loop
    // stops after 3.
    candidates.erase(candidates.begin() + at);
  }
  return picked;
}

}  // namespace mk
