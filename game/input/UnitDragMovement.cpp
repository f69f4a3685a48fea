/*
 * Carries a unit from pick-up through dragging to release, then glides it to its place. Each touch
 * update moves it towards the pointer and refreshes the highlight, and release passes it to
 * UnitDropManager, whose rules land it, merge it or send it back. isMoving stays set from
 * selection until that decision returns, so the drag broadcast does not change the held unit's
 * layer.
 */
#include "game/input/UnitDragMovement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitDropManager.h"
#include "game/ui/AnimManager.h"
#include "game/ui/FeedbackController.h"

namespace mk {

void UnitDragMovement::OnSelected() {
  isMoving = true;
  eng::Log::Debug("On Selected!");
  FeedbackController::Instance()->Play(FeedbackNames::PickFeedbacks);
}

void UnitDragMovement::OnTouching(eng::Vec3 worldPosition) {
  if (!canMove) return;
  eng::Transform& t = GetTransform();
  const eng::Vec3 target = worldPosition + PointerHold::Current();
  // The clamp stops the unit from overshooting: at 60 frames a second the factor would be about
  // 1.67 and becomes 1, while at 200 it is 0.5, half of the remaining way.
  const float f = std::clamp(eng::Time::DeltaTime() * Speed, 0.f, 1.f);
  t.SetPosition(glm::mix(t.Position(), target, f));
  ScaleUp();
  OnHighLight();
}

void UnitDragMovement::OnDropped() {
  StartRoutine(ControlCanMoveIe(false, 0.f));
  eng::Log::Debug("On Dropped!");
  UnitDropManager::Instance()->OnDrop(&GetGameObject());
  isMoving = false;
}

void UnitDragMovement::ScaleUp() {
  if (AnimManager* anim = animManager.Get()) anim->HighlightScale();
}

eng::Routine UnitDragMovement::MoveToCellIe(CellShelter* newCellShelter, Callback endAction) {
  (void)newCellShelter;  // GridCell::SetUnit already put the unit under the cell
  const bool canMoveAfter = UnitAfterDropController::Instance()->afterUnitDropCanMove;
  // Half the glide plus one beat: over 2 units the glide takes 0.065 s and the wait adds up to the
  // same, but over 4 units endAction comes at 0.0975 s of a 0.13 s glide.
  co_await DoLocalMoveIe(eng::Vec3{0.f}, TweenMoveSpeed, canMoveAfter, false);
  co_await eng::Wait(TweenMoveSpeed);
  GroundTouchParticle();
  if (endAction) endAction();
}

eng::Routine UnitDragMovement::MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) {
  co_await DoLocalMoveIe(movePos, TweenMoveSpeed, activateTouchTrigger, true);
  co_await eng::Wait(TweenMoveSpeed);
  GroundTouchParticle();
  if (endAction) endAction();
}

}  // namespace mk
