#include "game/level/PlacementOutOfMoveControl.h"

#include <vector>

#include "game/economy/LevelTimer.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridObjectsManager.h"
#include "game/input/UnitDropManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// The cell objects filed under `state` that still exist and lie in play.
std::vector<CellShelter*> InPlay(GridState state, int lastRow) {
  std::vector<CellShelter*> out;
  for (const eng::Ref<CellShelter>& shelter : GridObjectsManager::GetCellObjects(state))
    if (shelter && shelter->GetGridCell() && shelter->GetGridCell()->GetGridPosition().z <= lastRow)
      out.push_back(shelter.Get());
  return out;
}

}  // namespace

void PlacementOutOfMoveControl::ActionPlay() {
  LevelManager* levels = LevelManager::Instance();
  // A finished level has nothing left to check; a second failure would open its screen again.
  if (levels->IsLevelComplete() || levels->IsLevelFail()) return;

  std::vector<eng::Ref<Unit>> slotUnits;
  const bool hasSlots = UnitPlacementSlot::HasInstance();
  if (hasSlots) slotUnits = UnitPlacementSlot::Instance()->GetInSlotUnits();
  std::erase_if(slotUnits, [](const eng::Ref<Unit>& u) { return !u; });

  const int lastRow = GridCheckBottomRow::RowCountInScene() + RowsInPlay;
  if (!InPlay(GridState::Empty, lastRow).empty()) return ActionEnd();

  // An emptied row is already counting down to a new set; its refresh runs this check again.
  if (hasSlots && slotUnits.empty()) return ActionEnd();

  const std::vector<CellShelter*> unitCells = InPlay(GridState::Unit, lastRow);
  for (const eng::Ref<Unit>& offer : slotUnits)
    for (CellShelter* shelter : unitCells)
      if (UnitDropManager::CanMerge(offer.Get(), shelter->GetGridCell()->GetBaseUnit())) return ActionEnd();

  if (LevelTimer::HasInstance()) LevelTimer::Instance()->StopTimer();
  const bool hasFailAction = static_cast<bool>(levels->levelFailAction);
  levels->LevelFail();  // one ending per scene
  if (!hasFailAction) LevelDataManager::Instance()->LevelFail();
}

}  // namespace mk
