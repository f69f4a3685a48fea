/*
 * Carries a pack under the pointer and decides on release whether it lands. OnSelected grows the
 * body, OnTouching follows the pointer and refreshes the highlight, and OnDropped tests the units
 * before DropUnits places them. One refusal sends the pack home through
 * UnitPack::BackToPreviousCell, which comes back here to run MoveToPos.
 */
#include "game/supply/UnitMovePack.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/input/PointerHold.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/supply/UnitPack.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/ui/AnimManager.h"
#include "game/ui/FeedbackController.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// Takes a snapshot in the pack's order and leaves out units that have been destroyed, so callers
// can use the pointers without a null check.
std::vector<eng::GameObject*> Units(const UnitPack& pack) {
  std::vector<eng::GameObject*> units;
  for (const eng::Ref<eng::GameObject>& go : pack.units)
    if (go) units.push_back(go.Get());
  return units;
}

}  // namespace

void UnitMovePack::OnSelected() {
  isMoving = true;
  eng::Log::Debug("On Selected!");
  FeedbackController::Instance()->Play(FeedbackNames::PickFeedbacks);
  if (unitPack && unitPack->body) {
    // A shrink from an earlier glide home may still be running and would work against the growth.
    eng::Tween::Kill(unitPack->body->GetTransform());
    eng::Tween::Scale(unitPack->body->GetTransform(), 1.f, GrowTime);
  }
}

void UnitMovePack::OnTouching(eng::Vec3 worldPosition) {
  if (!canMove) return;
  // A finger hides what it holds, so touch keeps the pack a cell ahead; a mouse holds it over the pointer.
  const float z = PointerHold::Current().z > 0.f ? ZOffset : 0.f;
  const eng::Vec3 target = worldPosition + eng::Vec3{0.f, YOffset, z};
  // The share of the remaining way covered this frame. A 5 ms frame gives 0.5, and from 10 ms on
  // the clamp holds it at 1, so the pack sits on the target instead of overshooting it.
  const float f = std::clamp(eng::Time::DeltaTime() * Speed, 0.f, 1.f);
  GetTransform().SetPosition(glm::mix(GetTransform().Position(), target, f));
  OnHighLight();
}

void UnitMovePack::OnHighLight() {
  if (!unitPack) return;
  for (eng::GameObject* go : Units(*unitPack))
    if (Unit* unit = go->GetComponent<Unit>(); unit && unit->animManager) unit->animManager->HighlightScale();
  UnitHighLightManager::Instance()->OnHighlight(Units(*unitPack), false);
}

void UnitMovePack::OnDropped() {
  eng::Log::Debug("On Dropped!");
  isMoving = false;
  if (!unitPack) return;
  // This pass only asks; nothing is placed until every unit has been accepted, so a refusal never
  // leaves half a pack on the board.
  for (eng::GameObject* go : Units(*unitPack)) {
    if (UnitDropManager::Instance()->DropControl(go)) continue;
    UnitHighLightManager::Instance()->CleanData();
    unitPack->BackToPreviousCell();
    return;
  }
  StartRoutine(DropUnits());
}

eng::Routine UnitMovePack::DropUnits() {
  const std::vector<eng::GameObject*> units = Units(*unitPack);
  std::vector<Unit*> dropped;
  for (eng::GameObject* go : units) {
    // UnitPack::CreateUnits switched the box off so that the pointer would find the pack; from
    // here on the unit is picked by itself.
    if (auto* box = go->GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
    UnitDropManager::Instance()->OnDrop(go);
    if (Unit* unit = go->GetComponent<Unit>()) dropped.push_back(unit);
  }
  // Raised while the pack still exists and before any refused unit's end is told.
  Dropped.Raise(dropped);
  // A unit the rules refused after all (its closest usable cell was another) goes with the pack;
  // its end is told, so the slot row does not wait for it.
  for (eng::GameObject* go : units)
    if (Unit* unit = go->GetComponent<Unit>(); unit && !unit->GetGridCell() && !unit->isOnAction)
      unit->IDeathEvent.Raise(unit);
  PrefabCreatorScript::DestroyGameObject(&GetGameObject());
  co_return;
}

eng::Routine UnitMovePack::MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) {
  if (unitPack && unitPack->body) {
    // A pack dropped within GrowTime is still growing, so that tween is stopped before the shrink
    // begins.
    eng::Tween::Kill(unitPack->body->GetTransform());
    eng::Tween::Scale(unitPack->body->GetTransform(), UnitPack::SlotScale, UnitPack::ShrinkTime);
  }
  co_await DoLocalMoveIe(movePos, TweenMoveSpeed, activateTouchTrigger, false);
  co_await eng::Wait(TweenMoveSpeed);
  GroundTouchParticle();
  // Runs last, after the glide and the extra wait; BackToPreviousCell passes an empty one.
  if (endAction) endAction();
}

}  // namespace mk
