#include "game/level/UnitSellAction.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "game/data/UnitData.h"
#include "game/economy/MissionEventListener.h"
#include "game/grid/GridCell.h"
#include "game/units/GridBaseUnit.h"

namespace mk {
namespace {

// Runs `inner` on its owner and flags its end, so a waiter never resumes a routine of a destroyed unit.
eng::Routine RunThenFlag(eng::Routine inner, std::shared_ptr<bool> done) {
  co_await std::move(inner);
  *done = true;
}

}  // namespace

void UnitSellAction::ActionPlay() { StartRoutine(SellIe()); }

eng::Routine UnitSellAction::SellIe() {
  const eng::Ref<Unit> unit = ActionUnit;
  if (!unit) {
    // Nothing to sell, so nothing is paid: the end callback is the payment.
    eng::Log::Warning("UnitSellAction: played without a unit; give it one with SetUnit");
    eng::Destroy(&GetGameObject());
    co_return;
  }
  const PrefabData* kind = unit->GetUnitSo();
  if (GridCell* cell = unit->GetGridCell()) {
    cell->ClearUnit();
    cell->SetGridState(GridState::Empty);
  }
  unit->GetTransform().SetParent(&GetTransform(), true);

  // Plain loops and flags at the routine's top level: the flags may outlive this action.
  const std::shared_ptr<bool> arrived = std::make_shared<bool>(true);
  const std::shared_ptr<bool> vanished = std::make_shared<bool>(false);
  auto* grid = dynamic_cast<GridBaseUnit*>(unit.Get());
  UnitBaseMovement* movement = grid ? grid->unitMovement.Get() : nullptr;
  if (movement) {
    *arrived = false;
    movement->StartRoutine(RunThenFlag(movement->MoveToPos(eng::Vec3{0.f}, {}, false), arrived));
  }
  while (!*arrived && unit) co_await eng::NextFrame();
  co_await eng::Wait(WaitAfterArrive);
  if (!unit) co_return;  // gone meanwhile: nothing was sold

  // Out from under this object first, so its scale-down outlives the action.
  unit->GetTransform().SetParent(GetTransform().Parent(), true);
  unit->StartRoutine(RunThenFlag(unit->FakeMerge(), vanished));
  while (!*vanished && unit) co_await eng::NextFrame();
  MissionEventListener::OnItemSold(kind, &GetGameObject());
  ActionEnd();
}

}  // namespace mk
