/*
 * Runs the fuse as one routine: ActionPlayIe clones the materials, lifts the bomb, goes through
 * two loops of ticks, then shrinks the object and calls back. A tick has two halves, flash at 0
 * and then at 1, with growth in the first and a shake in the second. The running scale and the
 * deadline `at` are locals of the routine and carry over from the first loop to the second. Awake
 * has to come first, because Flash writes to the property name stored there.
 */
#include "game/ui/AnimBombExplode.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/ui/FeedbackController.h"

namespace mk {
namespace {

constexpr float kGrowStep = 0.05f;
constexpr float kShakeStrength = 10.f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.f;

// Seconds from now to `at`. Waiting on a running schedule keeps the fuse at its length whatever the
// frame rate; separate waits would each round up to a whole frame (0.83 s instead of 0.63 at 60 fps).
float Until(double at) { return static_cast<float>(at - eng::Time::Seconds()); }

}  // namespace

void AnimBombExplode::Awake() {
  _textureImpact = std::string(eng::Material::kFlashProperty);
  if (shineParticle) shineParticle->SetActive(false);
}

void AnimBombExplode::OwnMaterials() {
  // Clones are made once per component; a second play reuses them.
  if (_ownMaterials) return;
  _ownMaterials = true;
  for (const AnimObject& a : animObjects) {
    if (!a.obj) continue;
    for (eng::MeshRenderer* r : a.obj->GetComponents<eng::MeshRenderer>()) {
      // A mesh without a material gets a clone of the default one, so the flash is not written
      // into the default itself.
      r->SharedMaterial = (r->SharedMaterial ? r->SharedMaterial : eng::Material::Default())->Clone();
      if (r->HighlightMaterial) r->HighlightMaterial = r->HighlightMaterial->Clone();
    }
  }
}

void AnimBombExplode::Flash(float amount) {
  for (const AnimObject& a : animObjects) {
    if (!a.obj) continue;
    for (eng::MeshRenderer* r : a.obj->GetComponents<eng::MeshRenderer>()) {
      if (r->SharedMaterial) r->SharedMaterial->SetFloat(_textureImpact, amount);
      if (r->HighlightMaterial) r->HighlightMaterial->SetFloat(_textureImpact, amount);
    }
  }
}

void AnimBombExplode::Grow(eng::Vec3& running, float duration) {
  // The sum is kept in the caller's variable, not read back from a transform that may be
  // mid-tween: from a scale of 1 the targets are 1.05, 1.10, 1.15 and so on.
  running += eng::Vec3(kGrowStep);
  if (animParent) eng::Tween::Scale(animParent->GetTransform(), running, duration);
}

void AnimBombExplode::ShakeParent(float duration) {
  if (animParent)
    eng::Tween::ShakeRotation(animParent->GetTransform(), duration, kShakeStrength, kShakeVibrato,
                              kShakeRandomness, true);
}

eng::Routine AnimBombExplode::ActionPlayIe(Callback endAction) {
  // Awaited by the unit's own routine too, so check after each wait that this bomb still exists.
  const eng::Ref<AnimBombExplode> self(this);
  OwnMaterials();
  if (animParent) eng::Tween::LocalMoveY(animParent->GetTransform(), 0.5f, 0.3f);
  // First deadline of the schedule, which ends at 0.025 + 6 x 0.08 + 3 x 0.04 = 0.625 s.
  double at = eng::Time::Seconds() + 0.025;
  co_await eng::Wait(Until(at));
  if (!self) co_return;

  if (shineParticle) shineParticle->SetActive(true);
  eng::Vec3 running = animParent ? animParent->GetTransform().LocalScale() : GetTransform().LocalScale();
  for (int i = 0; i < 6; ++i) {
    FeedbackController::Instance()->Play(FeedbackNames::BombExplodeTimer);
    Grow(running, 0.02f);
    Flash(0.f);
    // `at` moves on before Until reads it, so a wait that overran shortens the next one.
    co_await eng::Wait(Until(at += 0.04));
    if (!self) co_return;
    ShakeParent(0.3f);
    Flash(1.f);
    co_await eng::Wait(Until(at += 0.04));
    if (!self) co_return;
  }
  for (int i = 0; i < 3; ++i) {
    FeedbackController::Instance()->Play(FeedbackNames::BombExplodeTimer);
    Flash(0.f);
    Grow(running, 0.01f);
    co_await eng::Wait(Until(at += 0.02));
    if (!self) co_return;
    Flash(1.f);
    ShakeParent(0.15f);
    co_await eng::Wait(Until(at += 0.02));
    if (!self) co_return;
  }

  // The shrink is not awaited: endAction runs as it starts, about 0.25 s before the object reaches
  // zero.
  eng::Tween::Scale(GetTransform(), eng::Vec3(0.f), 0.25f);
  FeedbackController::Instance()->Play(FeedbackNames::BombExplode);
  if (endAction) endAction();
}

}  // namespace mk
