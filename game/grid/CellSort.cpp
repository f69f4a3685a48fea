/*
 * Stacks blocks by walking the list from the bottom up, and shortens the stack from the bottom,
 * after which the rest are placed again from local zero.
 */
#include "game/grid/CellSort.h"

#include "game/grid/GridStateManager.h"

namespace mk {

void CellSort::SortCells(std::vector<eng::Ref<GridStateManager>>& cells) {
  GridStateManager* below = nullptr;
  for (const eng::Ref<GridStateManager>& ref : cells) {
    GridStateManager* block = ref.Get();
    if (!block) continue;
    if (!below) {
      block->GetTransform().SetLocalPosition(eng::Vec3{0.f});
    } else {
      // The block below has already been moved, so its topPoint is current; without a topPoint its
      // own position is used.
      const eng::GameObject* top = below->topPoint.Get();
      block->GetTransform().SetPosition(top ? top->GetTransform().Position()
                                            : below->GetTransform().Position());
    }
    below = block;
  }
}

bool CellSort::CellClose(std::vector<eng::Ref<GridStateManager>>& cells) {
  if (cells.size() < 2) return true;
  // With blocks A, B, C, A is disabled, B drops to local zero and C lands on B.
  eng::Ref<GridStateManager> bottom = cells.front();
  cells.erase(cells.begin());
  if (bottom) bottom->DisableState();
  SortCells(cells);
  return false;
}

}  // namespace mk
