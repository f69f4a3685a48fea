/*
 * Plays a unit's short motions as tweens on animParent, measured against the scale and height that
 * Awake records. The motions that take a callback run it when one of their tweens completes; with
 * no animParent they return without calling it. ResetScale and ScaleDownAndDestroy first kill what
 * is running on the transform, which the other motions do not. PunchScale leads into ResetScale by
 * itself, and ScaleDownAndDestroy ends by destroying the unit.
 */
#include "game/ui/AnimManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace mk {
namespace {

constexpr float kRaiseTime = 0.25f;
constexpr float kPopTime = 0.05f;
constexpr float kPunchTime = 0.25f;
constexpr float kHopTime = 0.15f;
constexpr float kSpinTime = 0.5f;
constexpr float kSettlePunchTime = 0.3f;
constexpr float kResetTime = 0.25f;
constexpr float kMoveEndPunchTime = 0.2f;
constexpr float kShrinkTime = 0.15f;
constexpr int kVibrato = 10;
constexpr float kHighlightSpeed = 10.f;  // scale units per second

// Callbacks default to an empty std::function, which would throw if called.
void Call(const AnimManager::Callback& fn) {
  if (fn) fn();
}

}  // namespace

void AnimManager::Awake() {
  if (!animParent) {
    eng::Log::Warning("AnimManager on '" + GetGameObject().Name() +
                      "': no animParent set; animating the unit's own object");
    animParent = &GetGameObject();
  }
  const eng::Transform& t = animParent->GetTransform();
  // Read before any motion starts: ResetScale, MoveEnd and ResetPositionY return to these values,
  // so a mid-tween reading would become the new rest.
  _localScale = t.LocalScale();
  _localPositionY = t.LocalPosition().y;
}

void AnimManager::LocalMoveYAndScale(Callback endAction) {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  eng::Tween::Scale(t, _localScale + _extraScale, kRaiseTime);
  // The height target is the local y lifted, applied to the world y as the motion was made.
  eng::Tween::MoveY(t, t.LocalPosition().y + ExtraY, kRaiseTime).OnComplete([fn = std::move(endAction)] {
    Call(fn);
  });
}

void AnimManager::ScaleUpAndPunch(Callback endAction) {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  // Twice the extra is 0.5 per axis: a unit resting at 1 pops to 1.25 and is punched by 0.5 from
  // there.
  const eng::Vec3 punch = 2.f * _extraScale;
  eng::Tween::Scale(t, _localScale + _extraScale, kPopTime)
      .OnComplete([&t, punch, fn = std::move(endAction)] {
        eng::Tween::PunchScale(t, punch, kPunchTime, kVibrato, 1.f)
            .SetEase(eng::Ease::OutElastic)
            .OnComplete([fn] { Call(fn); });
      });
}

void AnimManager::LocalMoveYAndPunch(Callback endAction) {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  // The target is relative to the height now, so two finished hops in a row climb 1.0 until
  // ResetPositionY undoes them.
  eng::Tween::LocalMoveY(t, t.LocalPosition().y + ExtraY, kHopTime);
  eng::Tween::ShakeScale(t, kHopTime, 0.05f, kVibrato, 1.f, true).OnComplete([fn = std::move(endAction)] {
    Call(fn);
  });
}

void AnimManager::LocalMoveYAndRotate(Callback endAction) {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  eng::Tween::LocalMoveY(t, t.LocalPosition().y + ExtraY, kHopTime);
  // The callback hangs on the spin, the longer of the two: 0.5 s against 0.15 s for the hop.
  eng::Tween::RotateBy(t, _treeSixtyRotate, kSpinTime, eng::RotateMode::WorldAxisAdd)
      .OnComplete([fn = std::move(endAction)] { Call(fn); });
}

void AnimManager::PunchScale() {
  if (!animParent) return;
  // The punch completes 0.3 s later, and the Ref tells whether this component still exists by
  // then.
  const eng::Ref<AnimManager> self(this);
  eng::Tween::PunchScale(animParent->GetTransform(), _extraScale, kSettlePunchTime, kVibrato, 1.f)
      .OnComplete([self] {
        if (self) self->ResetScale();
      });
}

void AnimManager::ResetScale() {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  // Stops an unfinished raise or punch, which would otherwise fight the return to rest.
  eng::Tween::Kill(t);
  eng::Tween::Scale(t, _localScale, kResetTime);
}

void AnimManager::ResetPositionY() {
  if (!animParent) return;
  eng::Tween::LocalMoveY(animParent->GetTransform(), _localPositionY, kResetTime);
}

void AnimManager::MoveEnd(float moveTime, Callback endAction) {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  eng::Tween::Rotate(t, eng::Vec3(0.f), moveTime).SetEase(eng::Ease::InCubic);
  const eng::Vec3 punch = _extraScale;
  // The scale settles 0.1 s before the rotation: a 0.3 s move gives 0.2 s here, and one of 0.1 s
  // or less gives 0. The callback runs as the closing punch starts, not when it ends.
  eng::Tween::Scale(t, _localScale, std::max(moveTime - 0.1f, 0.f))
      .OnComplete([&t, punch, fn = std::move(endAction)] {
        eng::Tween::PunchScale(t, punch, kMoveEndPunchTime, kVibrato, 1.f);
        Call(fn);
      });
}

void AnimManager::HighlightScale() {
  if (!animParent) return;
  eng::Transform& t = animParent->GetTransform();
  // At 60 fps a step is about 0.17, so the raise, 0.43 long as a vector, takes three frames and
  // then holds at the target.
  t.SetLocalScale(
      eng::MoveTowards(t.LocalScale(), _localScale + _extraScale, kHighlightSpeed * eng::Time::DeltaTime()));
}

void AnimManager::ScaleDownAndDestroy() {
  eng::GameObject* unit = &GetGameObject();
  eng::Tween::Kill(unit);
  if (!animParent) {
    eng::Destroy(unit);
    return;
  }
  eng::Transform& t = animParent->GetTransform();
  eng::Tween::Kill(t);
  // Something else may destroy the unit during the 0.15 s shrink, so the Ref is checked before
  // destroying it.
  const eng::Ref<eng::GameObject> target(unit);
  eng::Tween::Scale(t, eng::Vec3(0.f), kShrinkTime).OnComplete([target] {
    if (target) eng::Destroy(target.Get());
  });
}

}  // namespace mk
