/*
 * Searches the board for two equal units whose merge would break blocks, and points the hand from
 * one to the other or at the refill button. Unlike a search that keeps its result, this one runs
 * again before each stroke and on each cell update, so the points follow the board. StartAnim
 * looks up the button before the first search, because the fallback reads it, and starts the loop
 * last.
 */
#include "game/tutorial/ReuseTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/grid/CellShelter.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridObjectsManager.h"
#include "game/grid/GridSlotControl.h"
#include "game/level/RandomFillAction.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

eng::Vec3 OnGround(eng::Vec3 p) { return {p.x, 0.f, p.z}; }

bool BordersBlocks(const GridCell& cell) { return !GridSlotControl::GetNeighborLockGridCell(cell).empty(); }

}  // namespace

void ReuseTutorialManager::Start() { StartRoutine(StartAnim()); }

eng::Routine ReuseTutorialManager::StartAnim() {
  co_await eng::Wait(kStartDelay);
  refillButton = eng::World::Current().Find(kRefillButtonName);
  CheckCells();
  eng::Ref<ReuseTutorialManager> self(this);
  _refill = RandomFillAction::Refill.Subscribe([self] {
    if (self) self->Refilled();
  });
  _cells = GridObjectsManager::GridCellsUpdated.Subscribe([self](GridState, GridState) {
    if (self) self->CheckCells();
  });
  Begin();
}

void ReuseTutorialManager::OnDisable() {
  HandTutorial::OnDisable();
  _refill.Reset();
  _cells.Reset();
}

void ReuseTutorialManager::CheckCells() {
  PosClear();
  const auto cells = GridObjectsManager::GetCellObjects(GridState::Unit);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const GridCell* a = cells[i] ? cells[i]->GetGridCell() : nullptr;
    const Unit* u = a ? a->GetBaseUnit() : nullptr;
    if (!u) continue;
    // Starting at i + 1 tests each pair once and never pairs a unit with itself.
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      const GridCell* b = cells[j] ? cells[j]->GetGridCell() : nullptr;
      const Unit* v = b ? b->GetBaseUnit() : nullptr;
      if (!v || v->GetUnitSo() != u->GetUnitSo()) continue;
      const bool vBorders = BordersBlocks(*b);
      if (!vBorders && !BordersBlocks(*a)) continue;  // a merge there breaks nothing
      // The unit beside blocks stays and the other one moves. If both border blocks, the earlier
      // unit u moves onto v; if just a does, v moves onto u.
      const Unit* moving = vBorders ? u : v;
      const Unit* onto = vBorders ? v : u;
      _startPoint = OnGround(moving->GetTransform().Position());
      _endPoint = OnGround(onto->GetTransform().Position());
      if (TutorialHand* h = hand.Get()) h->SetLinePoints(_startPoint, _endPoint);
      return;
    }
  }
  // Nothing worth merging: the hand taps the refill tag, with no line.
  if (const eng::GameObject* button = refillButton.Get())
    _startPoint = _endPoint = OnGround(button->GetTransform().Position());
}

eng::Routine ReuseTutorialManager::ShowHand(TutorialHand& h) {
  CheckCells();
  // CheckCells has to come first, since the previous AnimEnd or PosClear left the start point at
  // zero.
  h.Appear(_startPoint);
  h.ShowLine(true);
  co_return;
}

// At once, without waiting a frame: the stroke goes to the pair on the board now.
eng::Routine ReuseTutorialManager::Aim() {
  CheckCells();
  co_return;
}

void ReuseTutorialManager::Refilled() {
  // Ends the running loop first, or two loops would drive the same hand. During a drag PlayAnim
  // does nothing, as _input is still set, and the release starts the loop.
  AnimEnd();
  PosClear();
  PlayAnim();
}

}  // namespace mk
