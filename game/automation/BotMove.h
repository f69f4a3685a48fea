// What the level bot may do next, and how it weighs it: a merge above any
// placement, a booster by the blocks it would break, covered neighbours count.
#pragma once

#include <random>

#include "engine/core/Math.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridSystem.h"

namespace mk {

class RandomBoosterSpawnAction;
class Unit;

struct BotMove {
  Unit* offer = nullptr;       // a unit or pack offer (its first unit) or a booster to drag, or
  GridCell* source = nullptr;  // a stack to tap
  GridCell* target = nullptr;  // where it goes (a pack: the cell under its middle)
  bool pack = false;           // the offer is dragged by its pack
  double score = -1;
};

// The unit stands still and may be picked up.
bool BotReady(const Unit* unit);
// Block cells among the four side neighbours.
int CoveredSides(const GridSystem& board, const GridCell& cell);
// A merge scores above any placement; covered neighbours add to both; `jitter` breaks ties.
double BotScore(const GridSystem& board, const GridCell& target, bool merge, double jitter);
// Boosters waiting at the grant tag or on the board: an empty cell where their pattern breaks most.
// `spawn` is the level's booster grant, or null.
void ConsiderBoosters(const GridSystem& board, const RandomBoosterSpawnAction* spawn, std::mt19937_64& random,
                      BotMove& best);
// A pack offer: the cell under its middle where every unit lands on a free or equal cell.
void ConsiderPack(const GridSystem& board, Unit* first, std::mt19937_64& random, BotMove& best);
// The pack `first` belongs to, or null for a single unit.
class UnitPack* PackOf(const Unit* first);

}  // namespace mk
