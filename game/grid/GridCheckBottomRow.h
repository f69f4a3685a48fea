// Takes the bottom rows of a tall board out of play once the rows above them
// are free of blocks; the row counter lives in the level's board data.
#pragma once

#include "engine/core/SingleInstance.h"
#include "engine/routine/Routine.h"

namespace mk {

class BoardData;

class GridCheckBottomRow : public eng::SingleInstance<GridCheckBottomRow> {
 public:
  static constexpr float MaxTime = 3.0f;
  bool checkBottomRow = true;  // scene setting: clear rows at all

  // Keeps the board data and replays the rows it has cleared.
  void SetRowCount(BoardData* newBoardData);
  // lastRowId while rows are checked, else 0: the bottom of the board in play.
  int GetRowCount() const;
  // GetRowCount of the scene's row check; 0 when the scene has none (no row has left play).
  static int RowCountInScene() {
    const GridCheckBottomRow* rows = Existing();
    return rows ? rows->GetRowCount() : 0;
  }
  // Asks for a check 30 short waits from now (restarting a pending count).
  void CheckBottomRow();
  // Clears every row that is free of blocks, from the counter up.
  void Check();
  // For i > 0, cleans row i - 1 and moves the camera to it.
  static void RowMove(int i);
  // A count dropped with the object no longer blocks the next request.
  void OnDisable() override { _isChecking = false; }

 private:
  eng::Routine CheckIe();

  BoardData* _boardData = nullptr;
  float _timer = 3.f;
  bool _isChecking = false;
};

}  // namespace mk
