/*
 * Keeps a position's logical state and forwards its visible side to the CellShelter, which also
 * holds the unit list. Placing a unit adds it to that list, tells the unit its cell, and then sets
 * the state Unit. Changing state or placing a unit without a shelter logs an error, while reading,
 * clearing and highlighting quietly do nothing or return null.
 */
#include "game/grid/GridCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/grid/CellShelter.h"
#include "game/units/Unit.h"

namespace mk {

namespace {

// A cell is given its shelter when the board's objects are built; anything
// earlier, or after they were destroyed, is refused.
CellShelter* ShelterOrLog(const eng::Ref<CellShelter>& shelter, const GridCell& cell, const char* what) {
  CellShelter* s = shelter.Get();
  if (!s)
    eng::Log::Error(std::string("GridCell::") + what + ": cell " + cell.GetGridPosition().ToString() +
                    " has no cell object; build the board's objects first");
  return s;
}

}  // namespace

void GridCell::SetCellObject(CellShelter* shelter) {
  _cellShelter = shelter;
  // The shelter files itself under its current state here, so this must precede the first
  // SetGridState.
  if (shelter) shelter->SetGridCell(this);
}

void GridCell::SetGridState(GridState state) {
  // Recorded before the shelter acts, so code reached from SetType already reads the new state
  // here. It is also kept when there is no shelter.
  _gridState = state;
  if (CellShelter* s = ShelterOrLog(_cellShelter, *this, "SetGridState")) s->SetType(state);
}

namespace {

void PlaceUnit(CellShelter& shelter, Unit& unit) {
  // Appended, never put in front: a second unit on the cell leaves the first as base unit.
  shelter.unitList.emplace_back(&unit);
  if (eng::GameObject* parent = shelter.stateParents.unitStateParent.Get())
    unit.GetTransform().SetParent(&parent->GetTransform(), true);
}

}  // namespace

void GridCell::SetUnit(Unit* unit) {
  if (!unit) {
    ClearUnit();
    return;
  }
  CellShelter* s = ShelterOrLog(_cellShelter, *this, "SetUnit");
  if (!s) return;
  PlaceUnit(*s, *unit);
  unit->SetGridCell(this);
  // Comes last, so that the list and the unit's cell are already right when the change is
  // announced.
  SetGridState(GridState::Unit);
}

void GridCell::SetUnitFast(Unit* unit) {
  if (!unit) {
    ClearUnit();
    return;
  }
  CellShelter* s = ShelterOrLog(_cellShelter, *this, "SetUnitFast");
  if (!s) return;
  PlaceUnit(*s, *unit);
  unit->SetGridCellFast(this);
  SetGridState(GridState::Unit);
}

const std::vector<eng::Ref<Unit>>* GridCell::GetUnitList() const {
  CellShelter* s = _cellShelter.Get();
  if (!s || s->unitList.empty()) return nullptr;
  // Points at the shelter's live list, which ClearUnit and any completed switch to a state other
  // than Unit empty. Copy it before doing anything that may change the cell.
  return &s->unitList;
}

Unit* GridCell::GetBaseUnit() const {
  CellShelter* s = _cellShelter.Get();
  if (!s || s->unitList.empty()) return nullptr;
  return s->unitList.front().Get();
}

void GridCell::ClearUnit() {
  if (CellShelter* s = _cellShelter.Get()) s->unitList = {};
}

void GridCell::HighLightControl(bool isActive) {
  if (CellShelter* s = _cellShelter.Get()) s->HighlightShelter(isActive);
}

std::string GridCell::ToString() const {
  const Unit* unit = GetBaseUnit();
  return _gridPosition.ToString() + "\n" + (unit ? unit->GetGameObject().Name() : std::string());
}

}  // namespace mk
