// A multi-cell offer: up to nine units laid out 3 x 3 with the board's cell
// spacing, dragged as one piece so a pack dropped over the board covers
// neighbouring cells. Its units come from the unit manager, one kind per cell.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/supply/UnitPackPositions.h"
#include "game/units/UnitManager.h"

namespace mk {

class Unit;
class UnitBaseMovement;

class UnitPack : public eng::Component {
 public:
  static constexpr float SlotScale = 0.4f;  // a pack waits in its slot at this size, and is held full size
  static constexpr float ShrinkTime = 0.15f;

  eng::Ref<UnitBaseMovement> _unitMovement;          // a UnitMovePack on the same object
  eng::Ref<eng::GameObject> body;                    // carries the anchors; scaled down in the slot
  std::vector<eng::Ref<eng::GameObject>> units;      // in creation order
  std::array<eng::Ref<eng::GameObject>, 9> unitPos;  // the anchors, indexed by UnitPackPositions
  eng::Event<Unit*> BackToPrevPositionEvent;         // offered to the slot

  // Lays out the anchors, then one unit per position in order; the unit on the first position, or null.
  Unit* CreateUnits(const std::vector<UnitPackPositions>& createPositions,
                    UnitManager::GetTypeForUnit getTypeForUnit);
  void SetBasePos(eng::Vec3 pos) { _placementSlotPos = pos; }
  eng::Vec3 BasePos() const { return _placementSlotPos; }
  // Glides back to its slot, whole; the units rest at their normal scale.
  void BackToPreviousCell();
  // The local offset of a position's anchor for a board with the given cell size (Mid: none).
  static eng::Vec3 Offset(UnitPackPositions position, eng::Vec2 cellSize);

 private:
  void SetGridSpace();

  eng::Vec3 _placementSlotPos{0.f};
};

}  // namespace mk
