/*
 * Moves its own transform to the last cell's position at a fixed height, hitting the cell beneath
 * it after each frame, then shrinks and ends the action.
 */
#include "game/units/boosters/BasicRocketAction.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/units/boosters/BlockHits.h"

namespace mk {

void BasicRocketAction::ActionPlay() {
  // Both ends of the flight are read from cell objects; without either one the action ends at
  // once.
  if (GridCells.empty() || !BaseGridCell || !BaseGridCell->GetCellShelter() || !GridCells.back() ||
      !GridCells.back()->GetCellShelter()) {
    ActionEnd();
    return;
  }
  BlockHits::LightBlocks(GridCells);
  _target = GridCells.back()->GetCellShelter()->GetTransform().Position();
  StartRoutine(FlyIe());
}

eng::Routine BasicRocketAction::FlyIe() {
  const BlockHits::Handles base = BlockHits::Keep({BaseGridCell});
  eng::Transform& t = GetTransform();
  const eng::Vec3 start = BaseGridCell->GetCellShelter()->GetTransform().Position();
  t.SetPosition({start.x, Height, start.z});
  eng::Tween::Kill(t);
  _target.y = Height;
  // At zero distance there is no direction to look in.
  if (glm::distance(t.Position(), _target) > 1e-4f) t.LookAt(_target);
  while (glm::distance(t.Position(), _target) > 0.01f) {
    const eng::Vec3 at = t.Position();
    const float gap = glm::distance(at, _target);
    // Capped at the gap so it cannot overshoot: at 60 frames a second a full step is about 0.58,
    // but with 0.2 left it moves 0.2 and lands exactly.
    const float step = std::min(gap, eng::Time::DeltaTime() * Speed);
    t.SetPosition(at + (_target - at) / gap * step);
    GridManager* grid = GridManager::Instance();
    const BlockHits::Handles under = BlockHits::Keep({grid ? grid->GetGridCell(t.Position()) : nullptr});
    co_await eng::NextFrame();
    // Looked up again after the frame, as the board may have gone. A cell under two steps is hit
    // twice if still a block.
    if (GridCell* cell = BlockHits::CellOf(under[0])) {
      cell->HighLightControl(false);
      BlockHits::Break(cell, BlockHits::CellOf(base[0]));
    }
  }
  eng::Tween::Scale(t, 0.f, ShrinkTime);
  co_await eng::Wait(ShrinkTime);
  ActionEnd();
}

}  // namespace mk
