// The movement of an ordinary unit: follows the finger while dragged, hands
// the unit to the drop rules on release, and glides it onto its cell or back.
#pragma once

#include "game/input/DragAndDropInterfaces.h"
#include "game/input/PointerHold.h"
#include "game/input/UnitBaseMovement.h"

namespace mk {

class UnitDragMovement : public UnitBaseMovement, public IDragAndDropObject {
 public:
  // A finger's hold; under a mouse pointer the unit hangs on the point itself (PointerHold).
  static constexpr float ZOffset = PointerHold::TouchZOffset;
  static constexpr float YOffset = PointerHold::TouchYOffset;
  static constexpr float Speed = 100.f;  // at up to 100 frames a second the unit is on the point each frame

  bool CanSelect() override { return canMove; }
  eng::GameObject* GetObject() override { return &GetGameObject(); }
  // Held from now on ("On Selected!", the pick feedback).
  void OnSelected() override;
  // Moves towards the pointer's point (held as PointerHold says), grows towards its highlight scale, asks for
  // the highlight.
  void OnTouching(eng::Vec3 worldPosition) override;
  // Pick-up off from the next frame ("On Dropped!"), then the drop rules decide.
  void OnDropped() override;
  // The highlight scale step (the pack's units grow with it).
  void ScaleUp();

  // Glides to the cell's origin (the unit is already under it), waits half the glide and a beat.
  eng::Routine MoveToCellIe(CellShelter* newCellShelter, Callback endAction) override;
  // Glides to `movePos` (local), waits the whole glide and a beat.
  eng::Routine MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) override;
};

}  // namespace mk
