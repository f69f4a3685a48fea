/*
 * Flies a UI collectable to its counter and credits its amount there. Activate finds the counter
 * by the record's kind, takes its size and tweens scale and position towards it; when the move
 * completes, Arrive delivers the amount and destroys the object. Without a usable counter Arrive
 * still runs, a frame later.
 */
#include "game/economy/DefaultCollectableUi.h"

#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"
#include "game/economy/MonetizationManager.h"

namespace mk {
namespace {

constexpr float kStartScale = 2.f;
constexpr float kScaleTime = 0.35f;
constexpr float kMoveTime = 0.4f;

}  // namespace

// Carries the target's origin up to the canvas and down again through the inverse of the parent's
// matrix. With plain offsets, a target at (300, 200) and a parent at (100, 50) give (200, 150).
eng::Vec3 PivotInParent(eng::RectTransform& target, eng::RectTransform& parent) {
  const eng::Vec4 onCanvas = target.LocalToCanvas() * eng::Vec4(0.f, 0.f, 0.f, 1.f);
  const eng::Vec4 local = glm::inverse(parent.LocalToCanvas()) * onCanvas;
  return {local.x, local.y, 0.f};
}

void DefaultCollectableUi::Awake() {
  if (!myRectTransform) myRectTransform = GetGameObject().GetComponent<eng::RectTransform>();
}

void DefaultCollectableUi::Activate(bool doScale) {
  eng::RectTransform* self = myRectTransform.Get();
  eng::GameObject* counter = data && MonetizationManager::HasInstance()
                                 ? MonetizationManager::Instance()->GetPosition(data->prefabData)
                                 : nullptr;
  eng::RectTransform* target = counter ? counter->GetComponent<eng::RectTransform>() : nullptr;
  eng::RectTransform* parent = self ? self->ParentRectTransform() : nullptr;
  if (!self || !target || !parent) {
    // The counter went (or is no screen element) while the reward was under way.
    StartRoutine(ArriveIe());
    return;
  }
  self->SetSizeDelta(target->Size());
  eng::Transform& t = GetTransform();
  if (doScale) t.SetLocalScale(eng::Vec3{kStartScale});
  eng::Tween::Scale(t, target->GetTransform().LocalScale(), kScaleTime);
  const eng::Ref<DefaultCollectableUi> me(this);
  // At 0.4 s the move outlasts the 0.35 s scaling, so the icon has its final size on arrival.
  eng::Tween::LocalMove(t, PivotInParent(*target, *parent), kMoveTime).OnComplete([me] {
    if (me) me->Arrive();
  });
}

eng::Routine DefaultCollectableUi::ArriveIe() {
  co_await eng::NextFrame();
  Arrive();
}

void DefaultCollectableUi::Arrive() {
  eng::Tween::Kill(GetTransform());
  // Reads the amount only now, so it may be set after Activate. Once a quit has settled the
  // record, data is null and nothing is credited.
  MonetizationManager::Deliver(data, amount);
  data.reset();  // credited once, even if something calls again before the object goes
  eng::Destroy(&GetGameObject());
}

}  // namespace mk
