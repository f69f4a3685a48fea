/*
 * Flies a unit to a tapped cell along a path built for that one trip. MoveToCell starts the
 * routine, MoveToCellIe turns away a unit that is already moving, and FlyIe works out the aim,
 * creates the path object, places the unit on the cell and waits for the follower. The follower's
 * PathCompleted event leads to GridMoveEnd, which starts the unit's actions, removes the path and
 * clears isMoving. MoveToPos does not use a path but the shared straight glide.
 */
#include "game/input/UnitTapMovement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/path/PathCreator.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/units/Unit.h"

namespace mk {

void UnitTapMovement::Awake() { _unitSc = GetComponent<Unit>(); }

void UnitTapMovement::MoveToCell(CellShelter* cellShelter) { StartRoutine(MoveToCellIe(cellShelter, {})); }

eng::Routine UnitTapMovement::MoveToCellIe(CellShelter* newCellShelter, Callback endAction) {
  // Also absorbs the second call the cell placement below can make.
  if (isMoving) co_return;
  // The target is passed as a Ref, which FlyIe resolves and tests before using it.
  co_await FlyIe(eng::Ref<CellShelter>(newCellShelter), std::move(endAction));
}

eng::Routine UnitTapMovement::FlyIe(eng::Ref<CellShelter> target, Callback endAction) {
  CellShelter* shelter = target.Get();
  GridCell* cell = shelter ? shelter->GetGridCell() : nullptr;
  Unit* unit = _unitSc.Get();
  ABPathFollower* follower = pathFollower.Get();
  // Ending here leaves isMoving unset and does not call endAction, so a caller must not count on
  // the callback.
  if (!cell || !unit || !follower) {
    eng::Log::Error("UnitTapMovement: needs a target cell, a Unit and a path follower on the unit");
    co_return;
  }
  // Set before SetUnit below, so that a second MoveToCellIe started by the placement stops at the
  // isMoving check.
  isMoving = true;

  eng::GameObject* aimAt = shelter->stateParents.animParent.Get();
  eng::Vec3 aim = aimAt ? aimAt->GetTransform().Position() : shelter->GetTransform().Position();
  // Raises the aim by one unit of height for each unit already standing there. With the anchor at
  // 0.2 and two units it becomes 2.2; with the anchor at 0 and none, the minimum lifts it to 1.
  // This has to happen before SetUnit, so that the arriving unit does not count itself.
  if (const auto* standing = cell->GetUnitList(); standing && !standing->empty())
    aim.y += static_cast<float>(standing->size());
  aim.y = std::max(aim.y, LowestAim);

  eng::GameObject* pathObject = PrefabCreatorScript::Create(abPathMakerPrefab);
  ABPathMaker* maker = pathObject ? pathObject->GetComponent<ABPathMaker>() : nullptr;
  if (!maker) {
    eng::Log::Error("UnitTapMovement: abPathMakerPrefab must name a template with an ABPathMaker");
    if (pathObject) PrefabCreatorScript::DestroyGameObject(pathObject);
    // Nothing has been placed yet, so clearing the flag is enough to let the unit be sent again.
    isMoving = false;
    co_return;
  }
  _pathObject = pathObject;
  // The path starts at the unit's present world position, read before SetUnit can change where the
  // unit belongs.
  maker->SetPosition({GetTransform().Position(), aim});
  cell->SetUnit(unit);

  eng::Ref<UnitTapMovement> self(this);
  // Subscribed before the follower starts moving, so the end of the flight cannot be missed.
  _pathCompleted = follower->PathCompleted.Subscribe([self](eng::GameObject* go) {
    if (self) self->GridMoveEnd(go);
  });
  follower->SetPath(maker->pathHolder.Get());
  follower->SetSpeed(FlightSpeed);
  // The blocks the unit's actions will hit light while it flies.
  for (GridCell* hit : unit->GetActionGrids(cell))
    if (hit && hit->GetGridState() == GridState::Cell) hit->HighLightControl(true);

  co_await follower->MoveToPositionIe();
  GroundTouchParticle();
  if (endAction) endAction();
}

void UnitTapMovement::GridMoveEnd(eng::GameObject* follower) {
  (void)follower;
  // The actions start on arrival, when the unit already belongs to the new cell.
  if (Unit* unit = _unitSc.Get()) unit->PlayHideAction();
  _pathCompleted.Reset();
  // Undoes any turn the flight gave the unit, so it stands upright relative to its parent.
  GetTransform().SetLocalRotation(glm::identity<eng::Quat>());
  isMoving = false;
  if (eng::GameObject* path = _pathObject.Get()) PrefabCreatorScript::DestroyGameObject(path);
  _pathObject.Reset();
}

eng::Routine UnitTapMovement::MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) {
  // Waits for half the glide, so endAction can run before a long glide has finished.
  co_await DoLocalMoveIe(movePos, TweenMoveSpeed, activateTouchTrigger, false);
  co_await eng::Wait(TweenMoveSpeed);
  GroundTouchParticle();
  if (endAction) endAction();
}

void UnitTapMovement::OnTap() {
  // Between tap and release the unit counts as moving: it ignores the drag broadcast, and
  // MoveToCellIe turns away new targets.
  isMoving = true;
  eng::Log::Debug("Selected!");
}

void UnitTapMovement::OnRelease() {
  isMoving = false;
  eng::Log::Debug("Release!");
}

}  // namespace mk
