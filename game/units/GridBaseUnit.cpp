/*
 * Moves a unit between board cells and runs the actions listed in its entry. Both setters record
 * the cell through GridCellSet before movement starts, so the cell being left is already Empty
 * while the unit glides. StartActions gives each action a callback into EndAction, which counts
 * the ends and holds its report back until the count reaches the size of the action list.
 */
#include "game/units/GridBaseUnit.h"

#include "engine/core/Log.h"
#include "game/data/UnitData.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/units/UnitActionSO.h"
#include "game/units/UnitEventManager.h"

namespace mk {

void GridBaseUnit::SetGridCellFast(GridCell* newGridCell) {
  isOnAction = false;
  GridCellSet(newGridCell);
  PlayShowAction();
  if (unitMovement) unitMovement->SnapMoveFast(eng::Vec3{0.f});
}

void GridBaseUnit::SetGridCell(GridCell* newGridCell) {
  isOnAction = false;
  GridCellSet(newGridCell);
  // The base call only raises MoveStartEvent. It comes after GridCellSet, so listeners already
  // read the new cell, and it is raised even when no glide follows.
  Unit::SetGridCell(newGridCell);
  if (!unitMovement || !newGridCell) return;
  // The glide may outlast the unit, so the callback holds a handle it can test instead of a bare
  // this.
  eng::Ref<GridBaseUnit> self(this);
  StartRoutine(unitMovement->MoveToCellIe(newGridCell->GetCellShelter(), [self] {
    if (self) self->PlayShowAction();
  }));
}

void GridBaseUnit::BackToPreviousCell() {
  if (!CurrentGridCell) {
    if (unitMovement) StartRoutine(unitMovement->MoveToPos(LastDropPosition, {}, true));
    return;
  }
  if (unitMovement) StartRoutine(unitMovement->MoveToPos(eng::Vec3{0.f}, {}, true));
  Unit::BackToPreviousCell();
}

void GridBaseUnit::GridCellSet(GridCell* newGridCell) {
  isOnAction = false;
  // Set again on the cell it stands on: emptying it would drop the unit just added.
  if (CurrentGridCell && CurrentGridCell != newGridCell) CurrentGridCell->SetGridState(GridState::Empty);
  CurrentGridCell = newGridCell;
}

void GridBaseUnit::StartActions() {
  if (!UnitPrefabData) return;
  // A unit without actions never reports an end.
  for (const UnitActionSO* action : UnitPrefabData->actions)
    if (action)
      action->ActionStart(CurrentGridCell,
                          [self = eng::Ref<GridBaseUnit>(this)] {
                            if (self) self->EndAction();
                          },
                          {}, {});
}

void GridBaseUnit::EndAction() {
  ++_endActionCount;
  const int actionCount = UnitPrefabData ? static_cast<int>(UnitPrefabData->actions.size()) : 0;
  // With three actions, ends 1 and 2 return here and the third (3 < 3 is false) goes on to report.
  if (_endActionCount < actionCount) return;
  UnitEventManager::Instance()->ActionEnd();
  eng::Log::Debug("EndAction!");
  if (ReportsCollected()) MissionEventListener::OnItemCollected(UnitPrefabData, &GetGameObject());
}

}  // namespace mk
