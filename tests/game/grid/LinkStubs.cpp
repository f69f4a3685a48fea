// Temporary stand-ins for code other work provides, so the board tests link
// before it lands. Delete this file once the units and level code is merged.
#include "engine/routine/Routine.h"
#include "game/data/UnitData.h"
#include "game/grid/BoardData.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/level/LevelSO.h"
#include "game/units/Unit.h"

namespace mk {

void Unit::SpawnAnim() {}
void Unit::SetUnitSO(const PrefabData* newUnitSO) {
  UnitPrefabData = dynamic_cast<const UnitData*>(newUnitSO);
}
void Unit::SetGridCell(GridCell* newGridCell) { CurrentGridCell = newGridCell; }
void Unit::BackToPreviousCell() {}
void Unit::MoveTo(Unit*, std::function<void()>) {}
eng::Routine Unit::DestroyAnim() { co_return; }
void Unit::DestroyUnit() {}
void Unit::GiveReward() {}
void Unit::SetMerging() {}
eng::Routine Unit::FakeMerge() { co_return; }

void GridCheckBottomRow::SetRowCount(BoardData* newBoardData) { _boardData = newBoardData; }
int GridCheckBottomRow::GetRowCount() const {
  return checkBottomRow && _boardData ? _boardData->lastRowId : 0;
}

void LevelSO::SetData(const eng::Json&) {}
void LevelSO::Clear(const std::vector<BaseData*>*) {}

}  // namespace mk
