/*
 * Works out what a booster did by comparing two pictures of the board. Fired stores a snapshot
 * under the booster's address, and Finished takes another, lists the cells that lost blocks or
 * opened, and drops the stored one. Dropped packs need no comparison, since each unit already
 * knows its cell.
 */
#include "game/automation/BoardWatch.h"

#include "game/data/UnitData.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/supply/UnitMovePack.h"
#include "game/units/BoosterUnit.h"
#include "game/units/Unit.h"

namespace mk {

std::string CellText(GridPosition p) { return std::to_string(p.x) + "," + std::to_string(p.z); }

BoardWatch::Board BoardWatch::Snapshot() {
  Board board;
  const GridSystem* grid = GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr;
  // Without a grid the snapshot is empty, and a comparison with it finds no hits.
  if (!grid) return board;
  for (const GridCell* cell : grid->Cells())
    if (cell)
      board[cell->GetGridPosition()] = {cell->GetGridState(), grid->BlockCountAt(cell->GetGridPosition())};
  return board;
}

BoardWatch::BoardWatch() {
  // The three handlers capture this, so the object must stay at one address while subscribed.
  // Keying by booster lets several actions overlap, though each comparison counts every change
  // made between its two snapshots, whoever caused it.
  _fired = BoosterUnit::Fired.Subscribe([this](const BoosterUnit& booster) { _firing[&booster] = Snapshot(); });
  _finished = BoosterUnit::Finished.Subscribe([this](const BoosterUnit& booster) {
    const auto before = _firing.find(&booster);
    // An end with no recorded start is ignored and leaves the previous result standing.
    if (before == _firing.end()) return;
    const Board after = Snapshot();
    BoosterHits hits;
    hits.booster = booster.GetUnitSo() ? booster.GetUnitSo()->Name() : "-";
    // The booster's own cell is left out of the hits; the INT32_MIN pair stands for no cell.
    const GridPosition own =
        booster.GetGridCell() ? booster.GetGridCell()->GetGridPosition() : GridPosition{INT32_MIN, INT32_MIN};
    const GridSystem* grid = GridManager::HasInstance() ? GridManager::Instance()->GetGridSystem() : nullptr;
    for (const GridCell* cell : grid ? grid->Cells() : std::vector<GridCell*>{}) {
      const GridPosition at = cell->GetGridPosition();
      const auto was = before->second.find(at);
      const auto is = after.find(at);
      if (at == own || was == before->second.end() || is == after.end()) continue;
      // Going from 3 blocks to 2 is a hit; a Close cell that changes state is one too, even if its
      // block count stays the same.
      const bool broke = is->second.blocks < was->second.blocks;
      const bool opened = (was->second.state == GridState::Close || was->second.state == GridState::Cell) &&
                          is->second.state != was->second.state;
      if (broke || opened) hits.cells.push_back(at);
    }
    _lastBooster = std::move(hits);
    _firing.erase(before);
  });
  _dropped = UnitMovePack::Dropped.Subscribe([this](const std::vector<Unit*>& units) {
    PackCells pack;
    for (const Unit* unit : units) {
      // Each unit adds one entry to both lists, so the same index means the same unit.
      pack.units.push_back(unit->GetUnitSo() ? unit->GetUnitSo()->Name() : "-");
      const GridCell* cell = unit->GetGridCell();
      pack.cells.push_back(cell ? std::optional(cell->GetGridPosition()) : std::nullopt);
    }
    _lastPack = std::move(pack);
  });
}

}  // namespace mk
