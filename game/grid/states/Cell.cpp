/*
 * Runs the life of one block, from hidden to shown to broken. Awake has to run first, because
 * Highlight works from the scale and renderers it records. Breaking plays the effect and feedback
 * and gives the rewards before the object is destroyed, since the rewards name that object as
 * their source.
 */
#include "game/grid/states/Cell.h"

#include "engine/tween/Tween.h"
#include "game/data/CellData.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/economy/MissionEventListener.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/FeedbackController.h"

namespace mk {

// The base Awake is deliberately not called: it runs DisableState, which here would break the
// block and give its rewards.
void Cell::Awake() {
  _localScale = GetTransform().LocalScale();
  if (eng::GameObject* anim = animParent.Get())
    for (eng::MeshRenderer* r : anim->GetComponentsInChildren<eng::MeshRenderer>(true))
      _meshRenderers.emplace_back(r);
  Hide();
}

void Cell::Hide() {
  // A highlight may still be animating this transform, so its tweens are ended first.
  eng::Tween::Kill(GetTransform());
  if (eng::GameObject* anim = animParent.Get()) anim->SetActive(false);
}

void Cell::ActivateState() {
  if (eng::GameObject* anim = animParent.Get()) anim->SetActive(true);
}

void Cell::DisableState() {
  // A block breaks once; a second switch-off (say, while its object is going) gives nothing more.
  if (_broken) return;
  // Set before the rewards go out, so a call that comes back here during them returns at once.
  _broken = true;
  const eng::Vec3 at = GetTransform().Position();
  PrefabCreatorScript::CreateInPosition(lockGridParticlePrefab, {at.x, 1.5f, at.z}, PrefabData);
  FeedbackController::Instance()->Play(FeedbackNames::CubeBreak);
  GiveRewards();
  Hide();
  PrefabCreatorScript::DestroyGameObject(&GetGameObject());
}

void Cell::GiveRewards() {
  if (!PrefabData) return;
  eng::GameObject* from = &GetGameObject();
  for (const EventData& reward : PrefabData->rewardData) {
    // The catalogue stays read-only: the amount given is a copy marked for the item's own value.
    EventData given = reward;
    given.saveInPrefabData = true;
    MonetizationManager::Instance()->GiveReward(given, given.value, from);
  }
  MissionEventListener::OnItemCollected(PrefabData, from);
}

void Cell::Highlight(bool stat) {
  eng::Transform& t = GetTransform();
  // Both targets come from the remembered scale, not the current one, so repeated highlights do
  // not shrink the block further: 1.15 goes to 1 each time.
  eng::Tween::Scale(t, stat ? _localScale / 1.15f : _localScale, 0.2f).SetEase(eng::Ease::InCubic);
  for (const eng::Ref<eng::MeshRenderer>& r : _meshRenderers)
    if (r) r->SetHighlighted(stat);
  eng::Tween::LocalMoveY(t, stat ? -0.5f : 0.f, 0.25f).SetEase(eng::Ease::OutQuint);
}

}  // namespace mk
