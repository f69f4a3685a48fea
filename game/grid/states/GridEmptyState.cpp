#include "game/grid/states/GridEmptyState.h"

#include "engine/tween/Tween.h"

namespace mk {

void PulseScale(eng::GameObject& target) {
  eng::Tween::Scale(target.GetTransform(), 1.f / 1.15f, 0.25f).SetLoops(-1, eng::LoopType::Yoyo);
}

void GridEmptyState::ActivateState() {
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Tween::Scale(anim->GetTransform(), 1.f, 0.35f);
}

void GridEmptyState::DisableState() {
  BaseHighlightActivate(false);
  UnitHighlightActivate(false);
  eng::GameObject* anim = animParent.Get();
  if (!anim) return;
  eng::Tween::Kill(anim->GetTransform());
  eng::Ref<eng::GameObject> ref = anim;
  eng::Tween::Scale(anim->GetTransform(), 0.f, 0.25f).OnComplete([ref] {
    if (ref) ref->GetTransform().SetLocalScale(eng::Vec3{0.f});
  });
}

void GridEmptyState::Highlight(bool stat) {
  eng::GameObject* marker = highlight.Get();
  if (!marker || marker->ActiveSelf() == stat) return;
  marker->SetActive(stat);
  if (!stat) UnitHighlightActivate(false);
}

void GridEmptyState::BaseHighlightActivate(bool stat) {
  if (eng::GameObject* marker = baseHighlight.Get()) marker->SetActive(stat);
}

void GridEmptyState::UnitHighlightActivate(bool stat) {
  if (eng::GameObject* marker = unitHighlight.Get()) marker->SetActive(stat);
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
