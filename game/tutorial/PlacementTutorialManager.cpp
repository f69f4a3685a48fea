/*
 * Picks an offer and a board cell for the hand to drag between, and keeps that choice until
 * something clears it. Zero in the start point means nothing is chosen: FindUnit searches until
 * the point is set, and returns at once while it is. A refresh of the offers or the end of a drag
 * clears the points, which forces a new search before the next stroke.
 */
#include "game/tutorial/PlacementTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridSlotControl.h"
#include "game/input/UnitBaseMovement.h"
#include "game/supply/UnitPlacementSlot.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

eng::Vec3 OnGround(eng::Vec3 p) { return {p.x, 0.f, p.z}; }

// Null when the shelter has no cell, no unit list or an empty one, so callers need just one test.
const Unit* FirstUnitOf(const CellShelter& shelter) {
  const GridCell* cell = shelter.GetGridCell();
  const auto* units = cell ? cell->GetUnitList() : nullptr;
  return units && !units->empty() ? units->front().Get() : nullptr;
}

}  // namespace

void PlacementTutorialManager::Start() {
  CheckCells();
  eng::Ref<PlacementTutorialManager> self(this);
  // The chosen offer may be gone after a refresh; with the points at zero, the next Aim searches
  // again.
  _refreshed = UnitPlacementSlot::PlacementRefreshed.Subscribe([self] {
    if (self) self->PosClear();
  });
  Begin();
}

void PlacementTutorialManager::OnDisable() {
  HandTutorial::OnDisable();
  _refreshed.Reset();
}

void PlacementTutorialManager::CheckCells() {
  PosClear();
  if (!UnitPlacementSlot::HasInstance()) return;
  const auto unitCells = GridObjectsManager::GetCellObjects(GridState::Unit);
  for (const eng::Ref<Unit>& offer : UnitPlacementSlot::Instance()->GetInSlotUnits()) {
    // An offer still flying in is not where the hand would point.
    const auto* movement = offer ? offer->GetComponent<UnitBaseMovement>() : nullptr;
    if (!movement || !movement->canMove) continue;
    _startPoint = OnGround(offer->GetTransform().Position());
    const CellShelter* target = nullptr;
    // An equal unit beside blocks first: a merge there breaks them.
    for (const eng::Ref<CellShelter>& shelter : unitCells) {
      const Unit* first = shelter ? FirstUnitOf(*shelter) : nullptr;
      if (first && first->GetUnitSo() == offer->GetUnitSo() &&
          !GridSlotControl::GetNeighborLockGridCell(*shelter->GetGridCell()).empty()) {
        target = shelter.Get();
        break;
      }
    }
    // Else the last equal unit in the board's order.
    if (!target)
      for (const eng::Ref<CellShelter>& shelter : unitCells) {
        const Unit* first = shelter ? FirstUnitOf(*shelter) : nullptr;
        // There is no break, so a later match replaces an earlier one: with equal units at
        // positions 2 and 5, the one at 5 is the target.
        if (first && first->GetUnitSo() == offer->GetUnitSo()) target = shelter.Get();
      }
    bool found = target != nullptr;
    if (target) _endPoint = OnGround(FirstUnitOf(*target)->GetTransform().Position());
    // Else the first empty cell.
    for (const eng::Ref<CellShelter>& shelter : GridObjectsManager::GetCellObjects(GridState::Empty))
      if (shelter && !found) {
        _endPoint = OnGround(shelter->GetTransform().Position());
        found = true;
      }
    if (found) break;  // else the next offer; the start stays on the last one tried
  }
  // With no usable offer both points are still zero from PosClear, and the line collapses to
  // nothing.
  if (TutorialHand* h = hand.Get()) h->SetLinePoints(_startPoint, _endPoint);
}

bool PlacementTutorialManager::HasStartPoint() const {
  // Compares the squared length, so the point must lie more than 0.00001 from the origin to count
  // as set.
  return glm::dot(_startPoint, _startPoint) > 0.0000000001f;
}

eng::Routine PlacementTutorialManager::FindUnit() {
  while (!HasStartPoint()) {
    CheckCells();
    // Waits between tries, so an offer that is still flying in gets picked up soon after it can
    // move.
    co_await eng::Wait(kFindStep);
  }
}

eng::Routine PlacementTutorialManager::ShowHand(TutorialHand& h) {
  co_await eng::Wait(kStartWait);
  // The hand must not appear before a start point exists, or it would grow at the origin.
  co_await FindUnit();
  h.Appear(_startPoint);
  co_await eng::Wait(kLineWait);
  h.ShowLine(true);
}

}  // namespace mk
