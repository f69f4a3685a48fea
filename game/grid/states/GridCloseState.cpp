/*
 * Fades a cell's cover in and out by scale tweens. _isActive links the two directions: switching
 * off clears it, and an appearance whose delay ends while it is false stops without showing
 * anything.
 */
#include "game/grid/states/GridCloseState.h"

#include "engine/routine/Waits.h"
#include "engine/tween/Tween.h"

namespace mk {

void GridCloseState::ActivateState() {
  _isActive = true;
  StartRoutine(AppearIe());
}

eng::Routine GridCloseState::AppearIe() {
  co_await eng::Wait(0.3f);
  eng::GameObject* anim = animParent.Get();
  if (!_isActive || !anim) co_return;
  anim->SetActive(true);
  eng::Tween::Kill(anim->GetTransform());
  eng::Tween::Scale(anim->GetTransform(), 1.f, 0.1f);
}

void GridCloseState::DisableState() {
  _isActive = false;
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  // The tween can outlive the cover, so the callback checks a Ref instead of keeping the raw
  // pointer.
  eng::Ref<eng::GameObject> ref = anim;
  eng::Tween::Scale(anim->GetTransform(), 0.f, 0.1f).OnComplete([ref] {
    if (!ref) return;
    ref->GetTransform().SetLocalScale(eng::Vec3{0.f});
    ref->SetActive(false);
  });
}

}  // namespace mk
