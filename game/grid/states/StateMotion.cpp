/*
 * Scale tweens on one transform, where a new grow or shrink first kills what is running so that
 * two tweens never pull at the same scale. The pointer versions ignore null.
 */
#include "game/grid/states/StateMotion.h"

#include "engine/tween/Tween.h"

namespace mk {

void GrowIn(eng::GameObject* anim) {
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Tween::Scale(anim->GetTransform(), 1.f, 0.35f);
}

void ShrinkAway(eng::GameObject* anim) {
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Ref<eng::GameObject> ref = anim;
  eng::Tween::Scale(anim->GetTransform(), 0.f, 0.25f).OnComplete([ref] {
    if (ref) ref->GetTransform().SetLocalScale(eng::Vec3{0.f});
  });
}

void PulseScale(eng::GameObject& target) {
  // Shrinks to about 0.87 and returns, 0.5 s per cycle; with -1 loops it runs until a Kill.
  eng::Tween::Scale(target.GetTransform(), 1.f / 1.15f, 0.25f).SetLoops(-1, eng::LoopType::Yoyo);
}

void SetPulse(eng::GameObject* anim, bool on) {
  if (!anim) return;
  if (on) {
    PulseScale(*anim);
    return;
  }
  anim->GetTransform().SetLocalScale(eng::Vec3{1.f});
  // Without this the endless pulse would overwrite the scale just set.
  eng::Tween::Kill(anim->GetTransform());
}

}  // namespace mk
