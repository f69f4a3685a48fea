/*
 * Sends a cell's stack to another cell in two taps. DragAndDropManager calls OnTap on the first
 * cell; on the second tap it calls OnRelease and then MoveToAnotherTap, both on the first cell.
 * That starts a routine which hands the units, one after another, to their own UnitTapMovement.
 */
#include "game/input/GridTapButton.h"

#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/input/UnitTapMovement.h"
#include "game/units/Unit.h"

namespace mk {

void GridTapButton::Awake() { _cellShelter = GetComponent<CellShelter>(); }

void GridTapButton::Start() {
  if (CellShelter* shelter = _cellShelter.Get()) _gridCell = shelter->GetGridCell();
}

// May return null, when there is no shelter or the shelter has no cell, so callers check it.
GridCell* GridTapButton::Cell() const {
  // Before the first frame the shelter already knows its cell.
  if (_gridCell) return _gridCell;
  CellShelter* shelter = _cellShelter.Get();
  return shelter ? shelter->GetGridCell() : nullptr;
}

bool GridTapButton::CanMove() {
  GridCell* cell = Cell();
  const auto* units = cell ? cell->GetUnitList() : nullptr;
  return units && !units->empty();
}

void GridTapButton::OnTap() {
  GridCell* cell = Cell();
  // The input manager also calls OnTap on cells that cannot move, so an empty cell must be turned
  // away here to stay unlit.
  if (!cell || !CanMove()) return;
  cell->HighLightControl(true);
  for (const eng::Ref<Unit>& unit : *cell->GetUnitList())
    if (unit) eng::Tween::PunchScale(unit->GetTransform(), eng::Vec3{0.15f}, 0.25f, 6, 1.f);
}

void GridTapButton::OnRelease() {
  if (GridCell* cell = Cell()) cell->HighLightControl(false);
}

void GridTapButton::MoveToAnotherTap(ITapObject* tapObject) {
  eng::GameObject* other = tapObject ? tapObject->GetObject() : nullptr;
  // A tappable without a shelter yields null here, and nothing moves.
  CellShelter* target = other ? other->GetComponent<CellShelter>() : nullptr;
  GridCell* targetCell = target ? target->GetGridCell() : nullptr;
  if (!targetCell) return;
  const GridState state = targetCell->GetGridState();
  // Checked once, when the move is ordered, not again for each unit that leaves.
  if (state != GridState::Empty && state != GridState::Unit) return;
  StartRoutine(UnitsMoveToGrid(Cell(), target));
}

eng::Routine GridTapButton::UnitsMoveToGrid(GridCell* gridCell, eng::Ref<CellShelter> cellShelter) {
  if (!gridCell) co_return;
  const auto* list = gridCell->GetUnitList();
  if (!list) co_return;
  // A copy: each move takes its unit off this cell.
  const std::vector<eng::Ref<Unit>> units = *list;
  // The back of the list leaves first: for A, B, C, C starts at once, B after 0.1 s and A after
  // 0.2 s.
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    Unit* unit = it->Get();
    CellShelter* target = cellShelter.Get();
    // The target can vanish during a pause; the units not yet started then stay.
    if (!target) co_return;
    // Started on the unit's own component, without waiting for it to finish, so moves overlap. A
    // unit that is gone or lacks the component is skipped, but its pause still passes.
    if (unit)
      if (auto* movement = unit->GetComponent<UnitTapMovement>())
        movement->StartRoutine(movement->MoveToCellIe(target, {}));
    if (std::next(it) != units.rend()) co_await eng::Wait(UnitInterval);
  }
}

}  // namespace mk
