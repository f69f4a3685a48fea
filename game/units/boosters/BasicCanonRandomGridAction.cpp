/*
 * Draws the target cells, builds one path and one projectile for each, and lets the flights run
 * side by side. Fire counts the launches in _flying, each Arrival breaks its target and counts one
 * down, and the last one starts the routine that ends the action. ActionPlay and Fire end it
 * themselves when nothing can fly.
 */
#include "game/units/boosters/BasicCanonRandomGridAction.h"

#include "engine/core/Random.h"
#include "engine/path/PathCreator.h"
#include "engine/routine/Waits.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/rules/BoosterRules.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/units/boosters/BlockHits.h"

namespace mk {

void BasicCanonRandomGridAction::ActionPlay() {
  _selectedGrids.clear();
  if (GridCells.empty() || !BaseGridCell || !BaseGridCell->GetCellShelter()) {
    ActionEnd();
    return;
  }
  Fire();
}

void BasicCanonRandomGridAction::Fire() {
  std::vector<GridPosition> positions;
  for (GridCell* cell : GridCells) positions.push_back(cell->GetGridPosition());
  const rules::IndexDraw draw = [](int n) { return eng::Random::Range(0, n); };
  GridManager* grid = GridManager::Instance();
  // Positions are drawn rather than pointers, so each is turned back into a cell here and one that
  // has none is dropped.
  for (const GridPosition& p : rules::DistinctTargets(positions, _totalRocketCount, draw))
    if (GridCell* cell = grid->GetGridCellAtGridPosition(p)) {
      _selectedGrids.push_back(cell);
      cell->HighLightControl(true);
    }

  // Held as a handle because the flights outlast this call; Arrival reads the cell back through
  // it.
  _base = BaseGridCell->GetCellShelter();
  const eng::Vec3 start = BaseGridCell->GetCellShelter()->GetTransform().Position();
  // Pairs each path with its end point. All paths are made before the first projectile, and a
  // target without a path gets no flight.
  std::vector<std::pair<eng::GameObject*, eng::Vec3>> paths;
  for (GridCell* target : _selectedGrids) {
    const eng::Vec3 end = target->GetCellShelter()->GetTransform().Position();
    eng::GameObject* path = PrefabCreatorScript::Create(abPathMakerPrefab);
    auto* maker = path ? path->GetComponent<ABPathMaker>() : nullptr;
    if (!maker) continue;  // a missing template is logged by the registry
    maker->SetPosition({start, end});
    paths.emplace_back(path, end);
  }
  for (auto& [path, end] : paths) {
    eng::GameObject* projectile = PrefabCreatorScript::CreateInPosition(rocketPrefab, start);
    auto* follower = projectile ? projectile->GetComponent<ABPathFollower>() : nullptr;
    // Without a follower no arrival would ever come to clean up, so both objects are destroyed
    // here and the flight is not counted.
    if (!follower) {
      PrefabCreatorScript::DestroyGameObject(path);
      if (projectile) PrefabCreatorScript::DestroyGameObject(projectile);
      continue;
    }
    projectile->GetTransform().SetLocalRotation(eng::Quat{1.f, 0.f, 0.f, 0.f});
    follower->SetPath(path->GetComponent<ABPathMaker>()->pathHolder.Get());
    const eng::Ref<eng::GameObject> pathRef(path);
    const eng::Vec3 target = end;
    // The path is captured as a handle, not a bare pointer, since it may be gone by the time the
    // projectile lands.
    _arrivals.push_back(follower->PathCompleted.Subscribe(
        [this, pathRef, target](eng::GameObject* p) { Arrival(p, pathRef.Get(), target); }));
    follower->SetSpeed(ProjectileSpeed);
    ++_flying;
  }
  // With no launch there is no arrival to end the action, so it ends here.
  if (_flying == 0) ActionEnd();
}

// Finds the cell again by world position instead of keeping a pointer through the flight. The
// count goes down even when nothing is broken; otherwise the action would never end.
void BasicCanonRandomGridAction::Arrival(eng::GameObject* projectile, eng::GameObject* path,
                                         eng::Vec3 target) {
  GridManager* grid = GridManager::Instance();
  GridCell* cell = grid ? grid->GetGridCell(target) : nullptr;  // none beyond the board: still arrived
  if (cell && cell->GetGridState() == GridState::Cell) {
    cell->HighLightControl(false);
    BlockHits::Break(cell, BlockHits::CellOf(_base));
  }
  StartRoutine(RemoveIe(projectile, path));
  // With five launched, the fifth arrival brings the count to 0 and starts the end.
  if (--_flying == 0) StartRoutine(EndIe());
}

eng::Routine BasicCanonRandomGridAction::RemoveIe(eng::Ref<eng::GameObject> projectile,
                                                  eng::Ref<eng::GameObject> path) {
  co_await eng::Wait(0.05f);
  if (path) PrefabCreatorScript::DestroyGameObject(path.Get());
  if (projectile) PrefabCreatorScript::DestroyGameObject(projectile.Get());
}

eng::Routine BasicCanonRandomGridAction::EndIe() {
  // Longer than the 0.05 s in RemoveIe, so the last projectile and path are removed before the
  // action ends.
  co_await eng::Wait(0.1f);
  ActionEnd();
}

}  // namespace mk
