// The movement of a unit pack: held above the pointer as one piece, it lights
// the cells straight under all its units at once; on release every unit is
// tested against the drop rules first, and either all land or the whole pack
// glides back to its slot.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/input/DragAndDropInterfaces.h"
#include "game/input/UnitBaseMovement.h"

namespace mk {

class Unit;
class UnitPack;

class UnitMovePack : public UnitBaseMovement, public IDragAndDropObject {
 public:
  static constexpr float ZOffset = 1.f;  // a finger's hold; under a mouse pointer the pack hangs over it
  static constexpr float YOffset = 2.f;
  static constexpr float Speed = 100.f;
  static constexpr float GrowTime = 0.1f;  // from its slot size to full size when picked

  eng::Ref<UnitPack> unitPack;  // on the same object
  // A pack's units have been handed to the drop rules, in the pack's order (for tools that watch a board).
  static inline eng::Event<const std::vector<Unit*>&> Dropped;

  bool CanSelect() override { return canMove; }
  // The pack has no scene object of its own to hand a work area (the sell area sends it back).
  eng::GameObject* GetObject() override { return nullptr; }
  void OnSelected() override;
  void OnTouching(eng::Vec3 worldPosition) override;
  void OnDropped() override;
  // Every unit grows toward its highlight scale; the cells straight under them light.
  void OnHighLight() override;
  // Glides back (half the glide, then a beat), shrinking to its slot size.
  eng::Routine MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) override;

 private:
  eng::Routine DropUnits();
};

}  // namespace mk
