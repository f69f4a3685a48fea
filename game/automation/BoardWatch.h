// What a scenario can check after a booster or a pack: the cells the last
// booster broke blocks on, and the cells the units of the last dropped pack
// were given. Watches the game through the boosters' and packs' own signals.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/rules/GridPosition.h"
#include "game/rules/GridState.h"

namespace mk {

class BoardWatch {
 public:
  struct BoosterHits {
    std::string booster;              // its kind
    std::vector<GridPosition> cells;  // lost blocks or opened, in board order
  };
  struct PackCells {
    std::vector<std::string> units;                  // kinds, in the pack's order
    std::vector<std::optional<GridPosition>> cells;  // none: the rules refused that unit
  };

  BoardWatch();

  // The booster whose last action ended most recently.
  const std::optional<BoosterHits>& LastBooster() const { return _lastBooster; }
  const std::optional<PackCells>& LastPack() const { return _lastPack; }

 private:
  struct Look {
    GridState state;
    int blocks;
  };
  using Board = std::unordered_map<GridPosition, Look, GridPositionHash>;

  static Board Snapshot();

  std::unordered_map<const void*, Board> _firing;  // by booster, the board as it fired
  std::optional<BoosterHits> _lastBooster;
  std::optional<PackCells> _lastPack;
  eng::Subscription _fired, _finished, _dropped;
};

// "1,2", as scenarios write a cell.
std::string CellText(GridPosition p);

}  // namespace mk
