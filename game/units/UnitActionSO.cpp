/*
 * Turns the cell rules of a shared asset into board cells and starts an action object on them.
 * GetEffectedGrids computes the cells and remembers them with their base, and ActionStart reuses
 * them when the base is the same. A Random rule thus acts on the cells drawn earlier instead of
 * drawing again. The memory belongs to the asset, so a computation for one unit replaces that of
 * another.
 */
#include "game/units/UnitActionSO.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/grid/CellShelter.h"
#include "game/grid/FindGridCells.h"
#include "game/grid/GridCell.h"
#include "game/units/UnitAction.h"

namespace mk {

namespace {

struct NamedPosition {
  std::string_view name;
  UnitActionPosition position;
  GridPosition step;
};

// The order must follow the enum values, because GetGridCell uses the value as an index. LeftUp is
// 6 and so reads element 6, step (-1, 1); moving rows would change directions while name lookup
// still worked.
constexpr std::array<NamedPosition, 10> kPositions{{
    {"Current", UnitActionPosition::Current, {0, 0}},
    {"Random", UnitActionPosition::Random, {0, 0}},
    {"Left", UnitActionPosition::Left, {-1, 0}},
    {"Right", UnitActionPosition::Right, {1, 0}},
    {"Top", UnitActionPosition::Top, {0, 1}},
    {"Down", UnitActionPosition::Down, {0, -1}},
    {"LeftUp", UnitActionPosition::LeftUp, {-1, 1}},
    {"LeftDown", UnitActionPosition::LeftDown, {-1, -1}},
    {"RightUp", UnitActionPosition::RightUp, {1, 1}},
    {"RightDown", UnitActionPosition::RightDown, {1, -1}},
}};

}  // namespace

// The match is exact, including case: "Left" is found, "left" gives nothing.
std::optional<UnitActionPosition> UnitActionPositionFromName(std::string_view name) {
  for (const NamedPosition& p : kPositions)
    if (p.name == name) return p.position;
  return std::nullopt;
}

std::vector<GridCell*> UnitActionSO::GetGridCell(const UnitActionData& data, GridCell* baseGridCell) {
  if (!baseGridCell) return {};
  const GridPosition base = baseGridCell->GetGridPosition();
  switch (data.unitActionPosition) {
    case UnitActionPosition::Random:
      return FindGridCells::GetRandomGridCell(base, data.actionCellAmount);
    case UnitActionPosition::Left:
    case UnitActionPosition::Right:
    case UnitActionPosition::Top:
    case UnitActionPosition::Down:
    case UnitActionPosition::LeftUp:
    case UnitActionPosition::LeftDown:
    case UnitActionPosition::RightUp:
    case UnitActionPosition::RightDown:
      return FindGridCells::GetGridCell(
          base, kPositions[static_cast<std::size_t>(data.unitActionPosition)].step, data.actionCellAmount);
    case UnitActionPosition::Current:
      break;
  }
  // Reached for Current, whose amount is ignored: the result is the base cell alone.
  return {baseGridCell};
}

std::vector<GridCell*> UnitActionSO::GetEffectedGrids(GridCell* baseGridCell) const {
  std::vector<GridCell*> cells;
  for (const UnitActionData& data : unitActions) {
    std::vector<GridCell*> more = GetGridCell(data, baseGridCell);
    cells.insert(cells.end(), more.begin(), more.end());
  }
  // The old memory is replaced as a whole, even when the rules yield nothing. A null base leaves
  // both the cells and the remembered base empty.
  _effectedGridCells.clear();
  _effectedBase = baseGridCell ? baseGridCell->GetCellShelter() : nullptr;
  for (GridCell* cell : cells) _effectedGridCells.push_back({cell, cell->GetCellShelter()});
  return cells;
}

std::vector<GridCell*> UnitActionSO::RememberedCells() const {
  // Tests only the handle, so the raw cell pointer of a vanished board is never followed.
  // Forgotten entries are erased for good, which the mutable list allows in a const method.
  std::erase_if(_effectedGridCells, [](const Remembered& r) { return !r.shelter; });
  std::vector<GridCell*> cells;
  cells.reserve(_effectedGridCells.size());
  for (const Remembered& r : _effectedGridCells) cells.push_back(r.cell);
  return cells;
}

void UnitActionSO::ActionStart(GridCell* baseGridCell, Callback endAction, Callback completeAction,
                               Callback failAction) const {
  // When there is no base cell, or the template yields no action, none of the callbacks is called.
  if (!baseGridCell) return;
  // Cells lit for another cell (a drop that went elsewhere, a highlight that never asked) are not this one's.
  std::vector<GridCell*> cells = RememberedCells();
  // If cells were lit around A and the unit lands on B, the bases differ and the rules run again
  // for B.
  if (cells.empty() || _effectedBase.Get() != baseGridCell->GetCellShelter())
    cells = GetEffectedGrids(baseGridCell);
  eng::GameObject* go = PrefabCreatorScript::Create(unitActionPrefab);
  if (!go) return;  // the template's absence is logged by the registry
  auto* action = go->GetComponent<UnitAction>();
  if (!action) {
    eng::Log::Error("UnitActionSO '" + _name + "': template '" + unitActionPrefab.name +
                    "' has no UnitAction; name an action template");
    PrefabCreatorScript::DestroyGameObject(go);
    return;
  }
  action->SetActions(std::move(endAction), std::move(completeAction), std::move(failAction));
  action->SetData(cells, baseGridCell);
}

}  // namespace mk
