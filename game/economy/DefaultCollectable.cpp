/*
 * Plays a world collectable from its appearance to its collection. Activate resets the icon model
 * and starts a delayed rise that turns into an endless bob, while Update spins it. GiveReward sets
 * _isCollected, plays the flip and punch, and only then runs the base class's GiveReward; the
 * delayed rise, the spin and repeated calls all check that flag.
 */
#include "game/economy/DefaultCollectable.h"

#include "engine/core/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace mk {
namespace {

constexpr float kAppearDelay = 0.15f;
constexpr float kRiseY = 3.f;
constexpr float kRiseTime = 0.75f;
constexpr float kBobY = 2.5f;
constexpr float kBobTime = 0.75f;
constexpr float kCollectMin = 0.75f;
constexpr float kCollectMax = 1.f;
constexpr eng::Vec3 kFlip{90.f, 0.f, 360.f};
constexpr float kFlipTime = 0.3f;
constexpr float kPunch = 0.35f;
constexpr float kPunchTime = 0.15f;

}  // namespace

void DefaultCollectable::Activate() {
  eng::Transform* icons = iconParent ? &iconParent->GetTransform() : nullptr;
  if (icons) {
    // Ends tweens left from an earlier run, such as the endless bob, before the pose is reset;
    // they would move the icon off again.
    eng::Tween::Kill(*icons);
    icons->SetLocalScale(eng::Vec3{1.f});
    icons->SetLocalPosition(eng::Vec3{0.f});
  }
  _isCollected = false;
  StartRoutine(ActivateIe());
  if (autoCollect) StartRoutine(AutoCollectIe());
}

eng::Routine DefaultCollectable::ActivateIe() {
  co_await eng::Wait(kAppearDelay);
  eng::Transform* icons = iconParent ? &iconParent->GetTransform() : nullptr;
  // Collected during the 0.15 s delay: a rise started now would run against the collect animation.
  if (!icons || _isCollected) co_return;
  const eng::Ref<eng::GameObject> bobbing = iconParent;
  eng::Tween::LocalMoveY(*icons, kRiseY, kRiseTime).SetEase(eng::Ease::OutElastic).OnComplete([bobbing] {
    if (bobbing)
      eng::Tween::LocalMoveY(bobbing->GetTransform(), kBobY, kBobTime).SetLoops(-1, eng::LoopType::Yoyo);
  });
}

eng::Routine DefaultCollectable::AutoCollectIe() {
  // Between 0.75 and 1 s, while delay and rise take about 0.9 s together, so the collection may
  // cut the rise short.
  co_await eng::Wait(eng::Random::Range(kCollectMin, kCollectMax));
  GiveReward();
}

void DefaultCollectable::Update() {
  if (_isCollected) return;
  if (eng::GameObject* icons = iconParent.Get())
    icons->GetTransform().Rotate({0.f, rotateSpeed * eng::Time::DeltaTime(), 0.f}, eng::Space::World);
}

void DefaultCollectable::GiveReward() {
  if (_isCollected) return;
  _isCollected = true;
  eng::Transform* icons = iconParent ? &iconParent->GetTransform() : nullptr;
  if (!icons) {
    Collectable::GiveReward();
    return;
  }
  eng::Tween::RotateBy(*icons, kFlip, kFlipTime, eng::RotateMode::WorldAxisAdd);
  const eng::Ref<DefaultCollectable> self(this);
  // The reward follows the 0.15 s punch, not the longer 0.3 s flip. The callback holds a Ref
  // because the collectable may be gone by then.
  eng::Tween::PunchScale(*icons, eng::Vec3{kPunch}, kPunchTime, 10, 1.f).OnComplete([self] {
    if (!self) return;
    if (eng::GameObject* model = self->iconParent.Get()) eng::Tween::Kill(model->GetTransform());
    self->Collectable::GiveReward();
  });
}

}  // namespace mk
