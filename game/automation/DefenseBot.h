// The level bot's tower-defence side: which waiting tower offer to drag onto
// which empty cell. A cell scores by how much of the enemies' tracks the
// tower's turrets would reach from it, and far above that when the tower
// completes a merge of three.
#pragma once

#include <random>

#include "game/grid/GridSystem.h"

namespace mk {

class Unit;
class GridCell;

struct TowerDrop {
  Unit* offer = nullptr;
  GridCell* target = nullptr;
  double score = -1;
};

// Whether the level being played has waves (the bot places towers then).
bool IsDefenseLevel();
// The best drop of a waiting offer, or none (no offer ready, no empty cell).
TowerDrop ChooseTowerDrop(const GridSystem& board, std::mt19937_64& random);
// Enemies walk or spawn: the bot waits for the wave without counting itself idle.
bool WaveRunning();

}  // namespace mk
