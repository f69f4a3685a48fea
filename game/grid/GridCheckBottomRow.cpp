#include "game/grid/GridCheckBottomRow.h"

#include "engine/core/Log.h"
#include "game/grid/BoardData.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridManager.h"
#include "game/ui/GridCameraController.h"

namespace mk {

void GridCheckBottomRow::SetRowCount(BoardData* newBoardData) {
  _boardData = newBoardData;
  if (!_boardData) return;
  for (int i = 0; i < _boardData->lastRowId; ++i) RowMove(i);
}

int GridCheckBottomRow::GetRowCount() const {
  return checkBottomRow && _boardData ? _boardData->lastRowId : 0;
}

void GridCheckBottomRow::CheckBottomRow() {
  if (!checkBottomRow) return;
  _timer = MaxTime;
  if (_isChecking) return;
  // An inactive object starts no routine; then nothing is pending either.
  _isChecking = static_cast<bool>(StartRoutine(CheckIe()));
}

eng::Routine GridCheckBottomRow::CheckIe() {
  co_await eng::NextPhysicsStep();
  while (_timer > 0.f) {
    _timer -= 0.1f;
    co_await eng::Wait(0.01f);
  }
  Check();
  _isChecking = false;
}

void GridCheckBottomRow::Check() {
  // Without the switch or a board record the counter cannot move, so the loop would never end.
  if (!checkBottomRow || !_boardData) {
    if (!_boardData)
      eng::Log::Warning("GridCheckBottomRow: no board data yet; SetRowCount runs at level build");
    return;
  }
  while (GridManager::Instance()->CheckRowForAllGridsClean(GetRowCount())) {
    RowMove(GetRowCount());
    ++_boardData->lastRowId;
  }
}

void GridCheckBottomRow::RowMove(int i) {
  if (i <= 0) return;
  GridManager::Instance()->CleanGridsInsideRow(i - 1);
  GridCameraController::Instance()->MoveToPosition(2.f * static_cast<float>(i));
}

}  // namespace mk
