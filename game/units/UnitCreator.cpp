/*
 * Builds units from catalogue entries and puts them on cells. CreateUnit makes the object and
 * gives it its entry, and CreatePlacedUnit then sets it on a cell. The two cell creators differ in
 * the kinds they choose: one given or first initial kind, or the cell's whole initial list.
 */
#include "game/units/UnitCreator.h"

#include "engine/core/Log.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UnitData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/InitialGridBoard.h"
#include "game/units/Unit.h"

namespace mk {

// A non-null result does not prove there is a Unit: an object whose template lacks one is still
// returned, so callers look the component up themselves.
eng::GameObject* UnitCreator::CreateUnit(eng::Vec3 spawnPos, const PrefabData* unitSo) {
  const auto* unitData = dynamic_cast<const UnitData*>(unitSo);
  if (!unitData) {
    eng::Log::Error(unitSo ? "CreateUnit: '" + unitSo->Name() + "' is not a unit entry"
                           : std::string("CreateUnit: no unit kind given"));
    return nullptr;
  }
  eng::GameObject* go = PrefabCreatorScript::Create(unitData->unitPrefab, unitData);
  if (!go) return nullptr;
  go->GetTransform().SetPosition(spawnPos);
  Unit* unit = go->GetComponent<Unit>();
  if (!unit) {
    eng::Log::Error("CreateUnit: template '" + unitData->unitPrefab.name + "' of '" + unitData->Name() +
                    "' makes no unit; give the entry a unit template");
    return go;
  }
  // Gives BackToPreviousCell somewhere to return to before the unit has a cell.
  unit->SetLastDropPosition(spawnPos);
  unit->SetUnitSO(unitData);
  return go;
}

namespace {

Unit* CreatePlacedUnit(GridCell& gridCell, const PrefabData* kind) {
  eng::GameObject* go = UnitCreator::CreateUnit(eng::Vec3{0.f}, kind);
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  if (unit) gridCell.SetUnitFast(unit);
  return unit;
}

}  // namespace

Unit* UnitCreator::CreateGridUnit(GridCell* gridCell, bool anim, const PrefabData* createUnitData) {
  if (!gridCell) return nullptr;
  const PrefabData* kind = createUnitData;
  // A given kind wins over the cell's initial list. With the list A, B and no kind given, only A
  // is made here, whereas CreateMultipleCellUnit makes A and then B.
  if (!kind) {
    const InitialGridBoard* board = gridCell->GetGridBoard();
    if (!board || board->units.empty()) {
      eng::Log::Error("CreateGridUnit: cell " + gridCell->GetGridPosition().ToString() +
                      " has no initial unit; name a kind or give the cell one");
      return nullptr;
    }
    kind = board->units[0];
  }
  Unit* unit = CreatePlacedUnit(*gridCell, kind);
  if (unit && anim) unit->SpawnAnim();
  return unit;
}

const std::vector<eng::Ref<Unit>>* UnitCreator::CreateMultipleCellUnit(GridCell* gridCell) {
  if (!gridCell) return nullptr;
  if (const InitialGridBoard* board = gridCell->GetGridBoard())
    for (const PrefabData* kind : board->units) CreatePlacedUnit(*gridCell, kind);
  // Returns the cell's unit list as it stands afterwards, not just the units made by this call.
  return gridCell->GetUnitList();
}

}  // namespace mk
