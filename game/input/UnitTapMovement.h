// The movement of the tap-to-move mode: a unit sent to another cell by taps
// flies there along an arched path and stacks on the units standing there.
// The cell is the tappable (GridTapButton), not the unit.
#pragma once

#include "engine/core/Event.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/input/UnitBaseMovement.h"

namespace mk {

class ABPathFollower;
class Unit;

class UnitTapMovement : public UnitBaseMovement {
 public:
  static constexpr float FlightSpeed = 40.f;
  static constexpr float LowestAim = 1.f;  // a flight never aims below this height

  eng::Ref<ABPathFollower> pathFollower;  // on the unit; set by the template
  ObjectTemplateRef abPathMakerPrefab;    // a path object carrying an ABPathMaker

  // Takes the unit on the same object.
  void Awake() override;

  // Starts the tap move to the shelter's cell.
  void MoveToCell(CellShelter* cellShelter);
  // Flies onto the cell, on top of the units there; a unit already travelling ignores it.
  eng::Routine MoveToCellIe(CellShelter* newCellShelter, Callback endAction) override;
  // As the drag movement's return, but hands over after half the glide.
  eng::Routine MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) override;

  // For event lists bound to a TapButton3D.
  void OnTap();
  void OnRelease();
  eng::GameObject* GetObject() { return &GetGameObject(); }

 private:
  // The flight ended: the unit's actions start on its new cell.
  void GridMoveEnd(eng::GameObject* follower);
  eng::Routine FlyIe(eng::Ref<CellShelter> target, Callback endAction);

  eng::Ref<Unit> _unitSc;
  eng::Ref<eng::GameObject> _pathObject;
  eng::Subscription _pathCompleted;
};

}  // namespace mk
