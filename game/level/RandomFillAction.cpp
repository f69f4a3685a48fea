/*
 * Picks up to three different empty cells and sends a new unit along a path to each. _createCount
 * holds the flights still under way: ActionPlay sets it, a failed Launch lowers it, and so does
 * each landing in Arrived. The landing that brings it to zero raises Refill and ends the action.
 */
#include "game/level/RandomFillAction.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/path/PathCreator.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/input/ABPathFollower.h"
#include "game/input/ABPathMaker.h"
#include "game/units/Unit.h"
#include "game/units/UnitCreator.h"
#include "game/units/UnitManager.h"

namespace mk {

void RandomFillAction::ActionPlay() {
  std::vector<CellShelter*> empties = GridObjectsManager::GetActiveCellShelters(GridState::Empty);
  if (empties.empty()) return ActionEnd();

  _createCount = std::min<int>(3, static_cast<int>(empties.size()));
  const eng::Vec3 start = GetTransform().Position();
  // The loop needs its own copy of the count, because a failed launch lowers _createCount while
  // the loop runs.
  const int planned = _createCount;
  for (int i = 0; i < planned; ++i) {
    const int pick = eng::Random::Range(0, static_cast<int>(empties.size()));
    const eng::Vec3 cell = empties[static_cast<std::size_t>(pick)]->GetTransform().Position();
    // Taking the cell off the list keeps two flights of one refill from sharing a target; with two
    // empty cells, two units fly.
    empties.erase(empties.begin() + pick);
    if (!Launch(start, {cell.x, FlightHeight, cell.z})) --_createCount;
  }
  if (_createCount == 0) ActionEnd();  // nothing could fly
}

// Falls back to a bare path object when the template is empty or creates nothing, so the caller
// gets a path either way.
eng::GameObject* RandomFillAction::MakePath(const eng::Vec3& from, const eng::Vec3& to) {
  eng::GameObject* go = nullptr;
  if (!abPathMakerPrefab.Empty()) go = PrefabCreatorScript::Create(abPathMakerPrefab);
  if (!go) {
    eng::BuildScope scope;
    go = eng::CreateGameObject("ABPath");
    auto* creator = go->AddComponent<eng::PathCreator>();
    go->AddComponent<ABPathMaker>()->pathHolder = creator;
  }
  if (auto* maker = go->GetComponent<ABPathMaker>()) maker->SetPosition({from, to});
  return go;
}

bool RandomFillAction::Launch(eng::Vec3 from, eng::Vec3 to) {
  eng::GameObject* go = UnitCreator::CreateUnit(from, UnitManager::Instance()->GetRandomBoardUnit());
  Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
  if (!unit) {
    if (go) eng::Destroy(go);
    return false;
  }
  eng::GameObject* path = MakePath(from, to);
  auto* follower = go->GetComponent<ABPathFollower>();
  if (!follower) follower = go->AddComponent<ABPathFollower>();

  auto& flight = _flights.emplace_back(std::make_unique<Flight>());
  flight->unit = unit;
  flight->path = path;
  flight->end = to;
  // The callback keeps this raw pointer; it stays valid when _flights grows, since the vector
  // moves only the unique_ptrs, not the Flight objects.
  Flight* raw = flight.get();
  // Subscribed before the movement starts, so the end of the path cannot be missed.
  flight->completed = follower->PathCompleted.Subscribe([this, raw](eng::GameObject*) { Arrived(raw); });
  follower->SetPath(path->GetComponent<eng::PathCreator>());
  follower->SetSpeed(FlightSpeed);
  follower->endOfPathInstruction = eng::EndOfPathInstruction::Stop;
  follower->StartRoutine(follower->MoveToPositionIe());
  return true;
}

// A unit destroyed in flight skips the placing but is still counted down below; otherwise the
// action would never end.
void RandomFillAction::Arrived(Flight* flight) {
  flight->completed.Reset();
  if (Unit* unit = flight->unit.Get()) {
    unit->GetTransform().SetLocalEulerAngles(eng::Vec3{0.f});
    GridCell* cell = GridManager::Instance()->GetGridCell(flight->end);
    if (cell && cell->GetGridState() == GridState::Empty)
      cell->SetUnit(unit);
    else if (cell)
      // Two units on one cell would break the board; the latecomer stays where it stopped.
      eng::Log::Warning("RandomFillAction: the cell " + cell->GetGridPosition().ToString() +
                        " was taken during the flight; the unit stays where it landed");
  }
  if (flight->path) PrefabCreatorScript::DestroyGameObject(flight->path.Get());
  if (--_createCount == 0) {
    // Raised before ActionEnd, which may destroy this action.
    Refill.Raise();
    ActionEnd();
  }
}

}  // namespace mk
