// The odds the board's rules play with, and where they draw their chances.
#pragma once

#include <functional>

namespace mk::rules {

// A real number drawn uniformly from 0 to 100, both included; a chance of p percent succeeds when the
// drawn number is at most p. Play draws from the game's one random source; tests script the numbers.
using PercentDraw = std::function<float()>;

// The level's percentages that shape the board.
struct BoardOdds {
  int closeCellPercent = 0;        // a covered cell that opens closes instead
  int closeMergedGridPercent = 0;  // the cell of a top-level merge closes
  int unitSpawnPercent = 0;        // an opened cell shows its hidden unit
};

}  // namespace mk::rules
