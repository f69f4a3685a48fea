/*
 * Claims a group of equal units from the board, flies them to the base unit's cell and then
 * removes the base unit there. Control runs from ActionPlay through ActionIe and MergeControl to
 * MergeIe, which waits for the flights and then for Merge. Paths that stop early call ActionEnd
 * themselves, because that call reports the end and removes the action's object.
 */
#include "game/units/NeiMergeAction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/routine/Waits.h"
#include "game/grid/GridCanClose.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/rules/NeighbourGroup.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/FeedbackController.h"
#include "game/units/MergeAction.h"
#include "game/units/Unit.h"

namespace mk {

void NeiMergeAction::ActionPlay() { StartRoutine(ActionIe()); }

eng::Routine NeiMergeAction::ActionIe() {
  // Only the first action cell is used as the merge cell; BaseGridCell is not consulted.
  // MergeControl then takes over the duty of ending the action.
  if (GridCells.empty() || !GridCells[0]) {
    ActionEnd();
    co_return;
  }
  MergeControl(GridCells[0]);
}

std::vector<Unit*> NeiMergeAction::GetNeighborMatchUnits(GridCell* baseGridCell) {
  std::vector<Unit*> units;
  if (!baseGridCell) return units;
  GridManager* grid = GridManager::Instance();
  for (const GridPosition& p : rules::EqualSideGroup(grid->Board(), baseGridCell->GetGridPosition())) {
    GridCell* cell = grid->GetGridCellAtGridPosition(p);
    units.push_back(cell->GetBaseUnit());
    cell->ClearUnit();  // claimed: the unit still stands there until it flies
  }
  return units;
}

void NeiMergeAction::MergeControl(GridCell* gridCell) {
  Unit* base = gridCell ? gridCell->GetBaseUnit() : nullptr;
  if (!base) {
    eng::Log::Warning("NeiMergeAction: no unit on the merge cell; the action ends without merging");
    ActionEnd();
    return;
  }
  // The base stays at index 0, which MergeIe relies on. Two matching units make a group of three,
  // logged as 3.
  std::vector<eng::Ref<Unit>> group{base};
  for (Unit* u : GetNeighborMatchUnits(gridCell)) group.emplace_back(u);
  eng::Log::Debug("Combo Count:" + std::to_string(group.size()));
  StartRoutine(MergeIe(std::move(group)));
}

eng::Routine NeiMergeAction::MergeIe(std::vector<eng::Ref<Unit>> group) {
  // Copied before the erase removes that element; what remains in the group is just the units that
  // fly.
  const eng::Ref<Unit> base = group.front();
  group.erase(group.begin());
  GridCell* baseCell = base ? base->GetGridCell() : nullptr;
  if (!baseCell || !baseCell->GetCellShelter()) {
    ActionEnd();
    co_return;
  }
  const eng::Vec3 target = baseCell->GetCellShelter()->GetTransform().Position();
  for (std::size_t i = 0; i < group.size(); ++i) {
    // All flights but the last are started without waiting, and the last one is awaited. With
    // three flying units, two are started and the third holds the merge back; with none, the merge
    // follows at once.
    if (i + 1 < group.size())
      StartRoutine(CreatePathMove(group[i], target));
    else
      co_await CreatePathMove(group[i], target);
  }
  co_await Merge(base, true);
  ActionEnd();
  if (base) base->DestroyUnit();
}

eng::Routine NeiMergeAction::CreatePathMove(eng::Ref<Unit> unit, eng::Vec3 target) {
  if (!unit) co_return;
  GridCell* from = unit->GetGridCell();
  // Taken before the flight, because the unit is destroyed before its cell is freed. The handle
  // also shows whether the cell's object still exists by then.
  const eng::Ref<CellShelter> fromShelter(from ? from->GetCellShelter() : nullptr);
  eng::GameObject* path = PrefabCreatorScript::Create(abPathMakerPrefab);
  auto* maker = path ? path->GetComponent<ABPathMaker>() : nullptr;
  auto* follower = unit->GetComponent<ABPathFollower>();
  // Without a path maker or follower the flight is skipped, but the unit is still removed and its
  // cell freed below.
  if (maker && follower) {
    maker->SetPosition({unit->GetTransform().Position(), target});
    follower->SetPath(maker->pathHolder.Get());
    follower->SetSpeed(FlightSpeed);
    co_await eng::WaitFor(follower->StartRoutine(follower->MoveToPositionIe()));
  }
  // The path objects are not needed once the flight is over.
  if (path) PrefabCreatorScript::DestroyGameObject(path);
  if (unit) {
    unit->DestroyParticle();
    unit->DestroyUnit();
  }
  // Until now the cell kept its old state with an emptied unit list; only here does it become
  // Empty.
  if (CellShelter* shelter = fromShelter.Get(); shelter && shelter->GetGridCell()) {
    shelter->GetGridCell()->ClearUnit();
    shelter->GetGridCell()->SetGridState(GridState::Empty);
  }
}

eng::Routine NeiMergeAction::Merge(eng::Ref<Unit> unit, bool closeGrid) {
  GridCell* cell = unit ? unit->GetGridCell() : nullptr;
  if (!cell) co_return;
  if (closeGrid)
    GridCanClose::BaseGridLockCalc(cell);
  else
    cell->SetGridState(GridState::Empty);
  unit->DestroyParticle();
  cell->ClearUnit();
  FeedbackController::Instance()->Play(FeedbackNames::MergeFeedbacks);
  co_await MergeAction::HitNeighboursIe(*cell);
}

}  // namespace mk
