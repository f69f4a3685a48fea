/*
 * Builds a pack out of anchors, units and one pick-up box. CreateUnits spreads the anchors first,
 * because the units hang on them and the box is measured from them. The owner then gives the slot
 * position through SetBasePos, and BackToPreviousCell glides there, or to zero if none was set.
 */
#include "game/supply/UnitPack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/grid/GridSettings.h"
#include "game/input/UnitBaseMovement.h"
#include "game/level/LevelCreateManager.h"
#include "game/ui/AnimManager.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"

namespace mk {

// Right is +x and top is +z, with y left at 0. With 2 x 2 cells, BottomLeft gives (-2, 0, -2). The
// return after the switch covers a value outside the enum.
eng::Vec3 UnitPack::Offset(UnitPackPositions position, eng::Vec2 cellSize) {
  const float sx = cellSize.x, sz = cellSize.y;
  switch (position) {
    case UnitPackPositions::Mid:
      return eng::Vec3{0.f};
    case UnitPackPositions::Top:
      return {0.f, 0.f, sz};
    case UnitPackPositions::TopRight:
      return {sx, 0.f, sz};
    case UnitPackPositions::Right:
      return {sx, 0.f, 0.f};
    case UnitPackPositions::BottomRight:
      return {sx, 0.f, -sz};
    case UnitPackPositions::Bottom:
      return {0.f, 0.f, -sz};
    case UnitPackPositions::BottomLeft:
      return {-sx, 0.f, -sz};
    case UnitPackPositions::Left:
      return {-sx, 0.f, 0.f};
    case UnitPackPositions::TopLeft:
      return {-sx, 0.f, sz};
  }
  return eng::Vec3{0.f};
}

void UnitPack::SetGridSpace() {
  const GridSettings* grid = LevelCreateManager::GetGridSettings();
  // Without grid settings the pack falls back to cells of 2 x 2.
  const eng::Vec2 cellSize = grid ? grid->boardSettings.gridCellSize : eng::Vec2{2.f, 2.f};
  // The middle anchor keeps its place in the template.
  for (std::size_t i = 1; i < unitPos.size(); ++i)
    if (unitPos[i])
      unitPos[i]->GetTransform().SetLocalPosition(Offset(static_cast<UnitPackPositions>(i), cellSize));
}

Unit* UnitPack::CreateUnits(const std::vector<UnitPackPositions>& createPositions,
                            UnitManager::GetTypeForUnit getTypeForUnit) {
  SetGridSpace();
  Unit* first = nullptr;
  // Both corners start at zero, so the box takes in the middle cell even when no unit stands
  // there.
  eng::Vec3 lo{0.f}, hi{0.f};
  for (UnitPackPositions position : createPositions) {
    eng::GameObject* anchor = unitPos[static_cast<std::size_t>(position)].Get();
    eng::GameObject* go =
        UnitCreator::CreateUnit(eng::Vec3{0.f}, UnitManager::Instance()->GetUnit(getTypeForUnit));
    Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
    // A cell that fails is skipped and the pack goes on with fewer units. The result is therefore
    // the first unit that could be made, and null only when none could.
    if (!unit || !anchor) {
      if (go) eng::Destroy(go);
      eng::Log::Error("UnitPack: no unit could be made for a pack cell; check the level's unit kinds");
      continue;
    }
    go->GetTransform().SetParent(&anchor->GetTransform(), false);
    go->GetTransform().SetLocalPosition(eng::Vec3{0.f});
    unit->SetLastDropPosition(
        eng::Vec3{0.f});  // a unit refused out of a dropped pack goes back to its anchor
    // The pointer picks the pack, not its units.
    if (auto* box = go->GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    if (auto* movement = go->GetComponent<UnitBaseMovement>()) movement->canMove = false;
    units.emplace_back(go);
    if (!first) first = unit;
    const eng::Vec3 at = anchor->GetTransform().LocalPosition();
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  // The pick-up box covers the shape as it waits in its slot (it is only picked there).
  if (auto* box = GetGameObject().GetComponent<eng::BoxCollider>()) {
    const GridSettings* grid = LevelCreateManager::GetGridSettings();
    const float cell = grid ? grid->boardSettings.gridCellSize.x : 2.f;
    // The spread runs between cell centres, so one cell is added for the outer halves. Mid and
    // Right with a cell of 2 give a spread of (2, 0, 0), a size of (4, 0, 2) x 0.4 plus height 1,
    // so (1.6, 1, 0.8), and a centre of (0.4, 0.5, 0). The height is not scaled, and the box
    // stands on y = 0.
    box->Size = ((hi - lo) + eng::Vec3{cell, 0.f, cell}) * SlotScale + eng::Vec3{0.f, cell * 0.5f, 0.f};
    box->Center = (hi + lo) * 0.5f * SlotScale + eng::Vec3{0.f, cell * 0.25f, 0.f};
  }
  return first;
}

void UnitPack::BackToPreviousCell() {
  // The glide runs as a routine, so the units' highlight scale is reset at its start, not on
  // arrival.
  if (_unitMovement) StartRoutine(_unitMovement->MoveToPos(_placementSlotPos, {}, true));
  for (const eng::Ref<eng::GameObject>& go : units)
    if (go)
      if (auto* unit = go->GetComponent<Unit>(); unit && unit->animManager) unit->animManager->ResetScale();
}

}  // namespace mk
