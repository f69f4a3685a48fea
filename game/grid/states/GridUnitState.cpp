#include "game/grid/states/GridUnitState.h"

#include "engine/tween/Tween.h"
#include "game/grid/states/GridEmptyState.h"

namespace mk {

void GridUnitState::ActivateState() {
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Tween::Scale(anim->GetTransform(), 1.f, 0.35f);
}

void GridUnitState::DisableState() {
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Ref<eng::GameObject> ref = anim;
  eng::Tween::Scale(anim->GetTransform(), 0.f, 0.25f).OnComplete([ref] {
    if (ref) ref->GetTransform().SetLocalScale(eng::Vec3{0.f});
  });
}

void GridUnitState::Highlight(bool stat) {
  eng::GameObject* marker = highlight.Get();
  if (!marker || marker->ActiveSelf() == stat) return;
  marker->SetActive(stat);
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  if (stat) {
    PulseScale(*anim);
    return;
  }
  anim->GetTransform().SetLocalScale(eng::Vec3{1.f});
  eng::Tween::Kill(anim->GetTransform());
}

}  // namespace mk
