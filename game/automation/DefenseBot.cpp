/*
 * Picks a tower drop by trying each ready slot offer on each empty cell and keeping the highest
 * score. A score adds the sampled track points within the offer's reach, a large bonus for a merge
 * and a small random part. Nothing is moved here: the caller gets the offer and the cell and does
 * the drag. IsDefenseLevel has to hold before the other two entry points are called, since both
 * reach the wave manager without checking that it exists.
 */
#include "game/automation/DefenseBot.h"

#include <vector>

#include "engine/path/PathCreator.h"
#include "game/data/UnitData.h"
#include "game/defense/UnitAttackManager.h"
#include "game/defense/WaveManager.h"
#include "game/grid/GridCell.h"
#include "game/input/UnitBaseMovement.h"
#include "game/rules/Neighbours.h"
#include "game/supply/PlacementCreator.h"
#include "game/supply/PlacementSlotController.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

constexpr float kTrackStep = 1.f;

bool Ready(const Unit* unit) {
  if (!unit || unit->IsAnimationPlaying || unit->isOnAction) return false;
  const auto* movement = unit->GetComponent<UnitBaseMovement>();
  return movement && movement->canMove && !movement->isMoving;
}

// Points along every enemy track, a unit apart.
std::vector<eng::Vec3> TrackPoints() {
  std::vector<eng::Vec3> points;
  for (const eng::Ref<eng::PathCreator>& path : WaveManager::Instance()->PathOrder()) {
    if (!path) continue;
    const eng::VertexPath& v = path->GetVertexPath();
    // A track of length 2.5 gives points at 0, 1 and 2, so counting points measures how much track
    // is covered.
    for (float d = 0.f; d <= v.Length(); d += kTrackStep)
      points.push_back(v.GetPointAtDistance(d, eng::EndOfPathInstruction::Stop));
  }
  return points;
}

// The reach of the offer's turrets once its own attributes multiply them.
float Reach(const Unit& offer) {
  float own = 0.f;
  for (const UnitAttackManager* turret :
       offer.GetGameObject().GetComponentsInChildren<UnitAttackManager>(true))
    own = std::max(own, turret->attributes.attackRange);
  // An offer without unit data keeps its turrets' plain range, and one without turrets has a reach
  // of 0.
  const float multiplier = offer.GetUnitSo() ? offer.GetUnitSo()->attributes.attackRange : 1.f;
  return own * multiplier;
}

// Equal towers a tower of `kind` on `at` would gather: side neighbours, and theirs.
int MergePartners(const GridSystem& board, GridPosition at, const UnitData* kind) {
  const auto equal = [&](GridPosition p) {
    const GridCell* c = board.GetGridCell(p);
    const Unit* u = c ? c->GetBaseUnit() : nullptr;
    return c && c->GetGridState() == GridState::Unit && u && !u->isOnAction && u->GetUnitSo() == kind;
  };
  std::vector<GridPosition> found;
  for (GridPosition n : rules::SidePositions(at)) {
    if (!equal(n)) continue;
    found.push_back(n);
    // `at` is skipped because the tower does not stand there yet, and the search keeps a tower
    // touching two neighbours from counting twice.
    for (GridPosition m : rules::SidePositions(n))
      if (m != at && equal(m) && std::find(found.begin(), found.end(), m) == found.end()) found.push_back(m);
  }
  return static_cast<int>(found.size());
}

}  // namespace

bool IsDefenseLevel() { return WaveManager::HasInstance() && WaveManager::Instance()->levelWavePack; }

bool WaveRunning() {
  const WaveManager* waves = WaveManager::Instance();
  return waves->IsSpawning() || waves->AliveEnemies() > 0;
}

TowerDrop ChooseTowerDrop(const GridSystem& board, std::mt19937_64& random) {
  TowerDrop best;
  if (!PlacementSlotController::HasInstance()) return best;
  const std::vector<eng::Vec3> track = TrackPoints();
  // Coverage is a whole number and the jitter stays below 0.5, so it only decides between equal
  // cells: 12.49 still loses to 13.
  std::uniform_real_distribution<double> jitter(0.0, 0.5);
  for (PlacementCreator* slot : PlacementSlotController::Instance()->Slots()) {
    Unit* offer = slot->InSlotUnit();
    if (!Ready(offer)) continue;
    const float reach = Reach(*offer);
    for (GridCell* cell : board.Cells()) {
      if (cell->GetGridState() != GridState::Empty) continue;
      const eng::Vec3 at = board.GetWorldPosition(cell->GetGridPosition());
      int covered = 0;
      for (const eng::Vec3& p : track) covered += glm::distance(eng::Vec3{p.x, 0.f, p.z}, at) <= reach;
      // Two partners plus the dropped tower make the three of a merge.
      const bool merges = MergePartners(board, cell->GetGridPosition(), offer->GetUnitSo()) >= 2;
      const double score = covered + (merges ? 1000.0 : 0.0) + jitter(random);
      if (score > best.score) best = {offer, cell, score};
    }
  }
  return best;
}

}  // namespace mk
