/*
 * Keeps a unit's collision layer in step with canMove and provides the glide and snap that put it
 * in place. A drag broadcast moves idle units to StopLayer and restores their layer when the drag
 * ends. After a glide, the landing animation runs first and only then may pick-up be switched on
 * again. The two move routines here finish at once, so derived movements supply the real
 * behaviour.
 */
#include "game/input/UnitBaseMovement.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tween.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitHighLightManager.h"
#include "game/ui/AnimManager.h"
#include "game/ui/FeedbackController.h"

namespace mk {

int UnitBaseMovement::GameLayer(const char* name) {
  const int found = eng::Layers::NameToLayer(name);
  if (found >= 0) return found;
  // Claims the highest unnamed user layer. Once it carries the name, later calls find it by the
  // lookup above, so each name takes one layer. With none free, the default layer is returned
  // after an error.
  for (int i = eng::Layers::kCount - 1; i >= 0; --i) {
    if (eng::Layers::IsBuiltIn(i) || !eng::Layers::LayerToName(i).empty()) continue;
    if (eng::Layers::Set(i, name)) return i;
  }
  eng::Log::Error(std::string("No free layer left for '") + name + "'; free one in the layer set-up");
  return eng::Layers::kDefault;
}

void UnitBaseMovement::OnEnable() {
  eng::Ref<UnitBaseMovement> self(this);
  // The callback holds a Ref and tests it, so a broadcast after the component is gone does
  // nothing.
  _dragBroadcast = DragAndDropManager::OnTouching.Subscribe([self](bool stat) {
    if (self) self->OnTouchingAnotherObject(stat);
  });
}

void UnitBaseMovement::OnDisable() { _dragBroadcast.Reset(); }

void UnitBaseMovement::OnHighLight() {
  // The closest usable cell, not the one straight under: the unit lands there.
  UnitHighLightManager::Instance()->OnHighlight({&GetGameObject()}, true);
}

eng::Routine UnitBaseMovement::MoveToCellIe(CellShelter* newCellShelter, Callback endAction) {
  (void)newCellShelter;
  (void)endAction;
  co_return;
}

eng::Routine UnitBaseMovement::MoveToPos(eng::Vec3 movePos, Callback endAction, bool activateTouchTrigger) {
  (void)movePos;
  (void)endAction;
  (void)activateTouchTrigger;
  co_return;
}

void UnitBaseMovement::CanMoveControl(bool stat) {
  canMove = stat;
  LayerControl();
}

void UnitBaseMovement::SnapMoveFast(eng::Vec3 snapPos) {
  // A tween left running would pull the unit away from the snapped position on its next step.
  eng::Tween::Kill(GetTransform());
  GetTransform().SetLocalPosition(snapPos);
  canMove = UnitAfterDropController::Instance()->afterUnitDropCanMove;
  LayerControl();
}

eng::Routine UnitBaseMovement::DoLocalMoveIe(eng::Vec3 pos, float speed, bool activateTouchTrigger,
                                             bool waitFullTime) {
  if (speed <= 0.f) speed = TweenMoveSpeed;
  eng::Transform& t = GetTransform();
  eng::Tween::Pause(t);
  eng::Tween::Kill(t);
  // Speed is seconds per unit of distance, so longer glides take longer: 2 units at 0.0325 take
  // 0.065 s.
  const float moveTime = glm::distance(t.LocalPosition(), pos) * speed;
  eng::Ref<UnitBaseMovement> self(this);
  eng::Tween::LocalMove(t, pos, moveTime).SetEase(eng::Ease::InCubic).OnComplete([self, moveTime] {
    if (!self) return;
    FeedbackController::Instance()->Play(FeedbackNames::DropFeedbacks);
    auto landed = [self] {
      // Pick-up returns 0.1 s after landing, and only if the glide asked for it. The flag is a
      // member read at landing time, so the latest glide's choice counts.
      if (self && self->_activeAfterMoveDone) self->StartRoutine(self->ControlCanMoveIe(true, 0.1f));
    };
    // With an AnimManager, landed is handed to MoveEnd as its callback; without one it runs
    // directly, so pick-up does not depend on having an animation.
    if (self->animManager)
      self->animManager->MoveEnd(moveTime, landed);
    else
      landed();
  });
  _activeAfterMoveDone = activateTouchTrigger;
  // Only the caller's wait is halved; the tween still runs for the full moveTime.
  co_await eng::Wait(waitFullTime ? moveTime : moveTime * 0.5f);
}

void UnitBaseMovement::OnTouchingAnotherObject(bool stat) {
  // The unit being dragged or flying keeps its current layer.
  if (isMoving) return;
  if (stat)
    GetGameObject().SetLayer(GameLayer(StopLayer));
  else
    LayerControl();
}

void UnitBaseMovement::LayerControl() {
  GetGameObject().SetLayer(GameLayer(canMove ? MoveLayer : StopLayer));
}

eng::Routine UnitBaseMovement::ControlCanMoveIe(bool stat, float time) {
  co_await eng::Wait(time);
  canMove = stat;
  LayerControl();
}

void UnitBaseMovement::GroundTouchParticle() {
  if (groundTouchParticleEffectPrefab.Empty()) return;
  PrefabCreatorScript::CreateInPosition(groundTouchParticleEffectPrefab, GetTransform().Position());
}

}  // namespace mk
