// The merge mode's out-of-move check, played whenever the slots refresh and
// after every finished action and drop: the level fails when no empty cell
// is in play and no offer matches a unit in play. Played many times, so
// keep otoDestroy off.
#pragma once

#include "game/level/WorkAction.h"

namespace mk {

class PlacementOutOfMoveControl : public WorkAction {
 public:
  PlacementOutOfMoveControl() { otoDestroy = false; }

  // Ends when a move is left; otherwise fails the level and does not end.
  void ActionPlay() override;

  // Rows above the bottom-row counter that still count as in play.
  static constexpr int RowsInPlay = 10;
};

// For modes whose units return to the slots: the level never runs out of moves.
class ReuseOutOfMoveControl : public WorkAction {
 public:
  ReuseOutOfMoveControl() { otoDestroy = false; }

  void ActionPlay() override { ActionEnd(); }
};

}  // namespace mk
