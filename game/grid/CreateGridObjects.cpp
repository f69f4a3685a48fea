/*
 * Builds cell objects from design entries and wires each to its in-memory cell, then hands over to
 * GridCell::SetGridState to show the starting state. A faulty entry is logged and skipped, so the
 * other cells are still built. CreateStateObject is the separate path by which a CellShelter makes
 * its blocks when it enters the state Cell.
 */
#include "game/grid/CreateGridObjects.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/CellData.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridStateManager.h"
#include "game/grid/GridSystem.h"
#include "game/units/UnitCreator.h"

namespace mk {

void CreateGridObjects::CreateGridObject(std::vector<InitialGridBoard>& initialGridBoard,
                                         GridSystem& gridSystem) {
  _gridSystem = &gridSystem;
  const eng::Vec3 footprint = gridSystem.GetShelterSize();
  for (InitialGridBoard& board : initialGridBoard) {
    const GridPosition position{board.x, board.z};
    GridCell* cell = gridSystem.GetGridCell(position);
    if (!cell) {
      eng::Log::Error("CreateGridObjects: design entry " + position.ToString() +
                      " lies outside the board; fix the level's grid");
      continue;
    }
    const auto* shelterData = dynamic_cast<const CellData*>(board.cellShelter);
    if (!shelterData) {
      eng::Log::Error("CreateGridObjects: design entry " + position.ToString() + " has no shelter entry");
      continue;
    }
    eng::GameObject* go = PrefabCreatorScript::Create(shelterData->cellPrefab, shelterData);
    CellShelter* shelter = go ? go->GetComponent<CellShelter>() : nullptr;
    if (!shelter) {
      eng::Log::Error("CreateGridObjects: shelter template '" + shelterData->cellPrefab.name +
                      "' has no CellShelter component");
      // The copy already exists in the scene, so it is removed before moving on to the next entry.
      if (go) eng::DestroyImmediate(go);
      continue;
    }
    eng::Transform& t = go->GetTransform();
    if (eng::GameObject* parent = gridParent.Get()) t.SetParent(&parent->GetTransform(), false);
    // Set after parenting, so the position counts from gridParent.
    t.SetLocalPosition(gridSystem.GetWorldPosition(position));
    go->SetName(position.ToString());
    shelter->SetSize(footprint);

    // The cell keeps a pointer into the caller's vector, so the vector must not be resized or
    // freed while the cells use it. Both the entry and the shelter must be in place before
    // SetGridState: the shelter does the switching, and the state Cell reads its blocks from the
    // entry.
    cell->SetGridBoard(&board);
    cell->SetCellObject(shelter);
    // Units come before the state, because entering Unit keeps the shelter's unit list as it is.
    if (board.gridState == GridState::Unit) UnitCreator::CreateMultipleCellUnit(cell);
    cell->SetGridState(board.gridState);
  }
}

void CreateGridObjects::DestroyGridObjects() {
  eng::GameObject* parent = gridParent.Get();
  if (!parent) return;
  eng::Transform& t = parent->GetTransform();
  // Takes child 0 each time because the rest move up. The starting count bounds the loop, and the
  // second test ends it early if one destruction removes several children.
  for (int n = t.ChildCount(); n > 0 && t.ChildCount() > 0; --n)
    eng::DestroyImmediate(&t.GetChild(0)->GetGameObject());
}

// Returns null for a null entry, a failed copy or a template without a GridStateManager; the
// caller then adds no block.
GridStateManager* CreateGridObjects::CreateStateObject(const CellData* stateData, eng::GameObject* parent) {
  if (!stateData) return nullptr;
  eng::GameObject* go = PrefabCreatorScript::Create(stateData->cellPrefab, stateData);
  if (!go) return nullptr;
  auto* state = go->GetComponent<GridStateManager>();
  if (!state) {
    eng::Log::Error("CreateGridObjects: block template '" + stateData->cellPrefab.name +
                    "' has no state object component");
    eng::DestroyImmediate(go);
    return nullptr;
  }
  if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
  go->GetTransform().SetLocalPosition(eng::Vec3{0.f});
  state->SetPrefabData(stateData);
  return state;
}

}  // namespace mk
