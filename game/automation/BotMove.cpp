/*
 * Weighs the bot's possible moves and keeps the best one. The Consider functions share a BotMove
 * passed by reference and replace it only when they find a strictly higher score, so they can be
 * called one after another and an earlier move wins an exact tie. Boosters are scored by the
 * blocks they would hit, and packs by the average of BotScore over their units, which keeps both
 * on one scale with single units.
 */
#include "game/automation/BotMove.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "game/data/UnitData.h"
#include "game/grid/GridManager.h"
#include "game/input/UnitBaseMovement.h"
#include "game/input/UnitDropManager.h"
#include "game/level/RandomBoosterSpawnAction.h"
#include "game/rules/BoosterRules.h"
#include "game/rules/Neighbours.h"
#include "game/rules/PackDrop.h"
#include "game/supply/UnitPack.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

constexpr double kPerBlock = 20.0;  // three blocks for a booster outweigh a placement, six a merge

bool IsBooster(const Unit* unit) {
  return unit && unit->GetUnitSo() && unit->GetUnitSo()->prefabDataType == PrefabDataTypes::Boaster;
}

// Tries the booster on each empty cell, asking it which cells its action would reach from there.
// Cells where it would break nothing are skipped, so a booster is not spent for no gain.
void ConsiderBooster(const GridSystem& board, Unit* booster, std::mt19937_64& random, BotMove& best) {
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  for (GridCell* cell : board.Cells()) {
    if (cell->GetGridState() != GridState::Empty || cell == booster->GetGridCell()) continue;
    std::vector<GridPosition> pattern;
    for (GridCell* hit : booster->GetActionGrids(cell)) pattern.push_back(hit->GetGridPosition());
    const auto blocks = static_cast<double>(rules::BlockCells(board, pattern).size());
    if (blocks < 1) continue;
    // Two blocks score from 40 to just under 41. The jitter stays below 1 and a block is worth 20,
    // so chance decides only between cells with equal block counts.
    if (const double s = kPerBlock * blocks + jitter(random); s > best.score)
      best = {booster, nullptr, cell, false, s};
  }
}

}  // namespace

// Null and units without a movement component count as not ready, so callers may pass a cell's
// base unit unchecked.
bool BotReady(const Unit* unit) {
  if (!unit || unit->IsAnimationPlaying || unit->isOnAction) return false;
  const auto* movement = unit->GetComponent<UnitBaseMovement>();
  return movement && movement->canMove && !movement->isMoving;
}

int CoveredSides(const GridSystem& board, const GridCell& cell) {
  int covered = 0;
  for (const GridPosition& p : rules::SideNeighbours(board, cell.GetGridPosition()))
    covered += board.StateAt(p) == GridState::Cell;
  return covered;
}

double BotScore(const GridSystem& board, const GridCell& target, bool merge, double jitter) {
  // With two covered sides a placement scores 20 and a merge 110, before jitter. Four covered
  // sides lift a placement only to 30, well below the merge base of 100.
  return (merge ? 100.0 : 10.0) + 5.0 * CoveredSides(board, target) + jitter;
}

void ConsiderBoosters(const GridSystem& board, const RandomBoosterSpawnAction* spawn, std::mt19937_64& random,
                      BotMove& best) {
  // The destroyed test comes before the game object is touched, since the pointer may still be
  // held after the spawn action is gone.
  if (spawn && !spawn->IsDestroyed() && spawn->GetGameObject().ActiveInHierarchy())
    if (Unit* waiting = spawn->WaitingBooster(); BotReady(waiting))
      ConsiderBooster(board, waiting, random, best);
  for (GridCell* cell : board.Cells())
    if (Unit* standing = cell->GetBaseUnit(); IsBooster(standing) && BotReady(standing))
      ConsiderBooster(board, standing, random, best);
}

UnitPack* PackOf(const Unit* first) {
  // The climb from unit to anchor to body to root mirrors how a pack is nested. Changing that
  // nesting breaks this lookup, and a missing parent at any step means a single unit.
  eng::Transform* anchor = first ? first->GetTransform().Parent() : nullptr;
  eng::Transform* body = anchor ? anchor->Parent() : nullptr;
  eng::Transform* root = body ? body->Parent() : nullptr;
  return root ? root->GetGameObject().GetComponent<UnitPack>() : nullptr;
}

void ConsiderPack(const GridSystem& board, Unit* first, std::mt19937_64& random, BotMove& best) {
  const UnitPack* pack = PackOf(first);
  const auto* movement = pack ? pack->GetComponent<UnitBaseMovement>() : nullptr;
  // Readiness is read from the pack's own movement, because the pack is what gets dragged, not its
  // units.
  if (!movement || !movement->canMove || movement->isMoving) return;
  const eng::Vec2 cellSize = board.Settings().gridCellSize;
  std::uniform_real_distribution<double> jitter(0.0, 1.0);
  for (GridCell* mid : board.Cells()) {
    std::vector<std::optional<GridPosition>> under;
    std::vector<const Unit*> units;
    for (const eng::Ref<eng::GameObject>& go : pack->units) {
      // A unit's place in the pack is its anchor's local position, rounded to whole cells. With
      // cells 2 wide, an anchor at x -1.9 is one column left of the middle. The y of the cell size
      // measures along z.
      const eng::Vec3 offset = go->GetTransform().Parent()->LocalPosition();
      under.push_back(mid->GetGridPosition() +
                      GridPosition{static_cast<int>(std::lround(offset.x / cellSize.x)),
                                   static_cast<int>(std::lround(offset.z / cellSize.y))});
      units.push_back(go->GetComponent<Unit>());
    }
    // The loop below uses each cell without a null check, so it relies on this test to drop
    // middles that leave a unit off the board.
    if (rules::FirstRefusedUnit(board, under)) continue;
    // Every unit must land where it hangs: a free cell, or an equal unit it merges with.
    double score = 0;
    bool fits = true;
    for (std::size_t i = 0; i < under.size() && fits; ++i) {
      GridCell* cell = board.GetGridCell(*under[i]);
      const bool merge = cell->GetGridState() == GridState::Unit && BotReady(cell->GetBaseUnit()) &&
                         UnitDropManager::CanMerge(units[i], cell->GetBaseUnit());
      // One unit that can neither merge nor land on an empty cell rules out this middle, and the
      // partial score is thrown away.
      fits = merge || cell->GetGridState() == GridState::Empty;
      score += BotScore(board, *cell, merge, 0.0);
    }
    if (!fits) continue;
    // Averaging stops larger packs from winning by size alone: one merge and one placement with no
    // covered sides give (100 + 10) / 2 = 55. Jitter is added once here, which is why the units
    // were scored with 0.
    score = score / static_cast<double>(under.size()) + jitter(random);
    if (score > best.score) best = {first, nullptr, mid, true, score};
  }
}

}  // namespace mk
