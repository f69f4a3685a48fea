/*
 * Brings a reward's amount from the world to its counter. SetData shows the model of the reward's
 * kind, and GiveReward passes the record to a flying UI piece or delivers it directly.
 * `collectableData` also marks the amount as still owed: GiveReward and the quit handler reset it
 * once they have dealt with it, so OnDestroy does not credit the same amount again.
 */
#include "game/economy/Collectable.h"

#include <vector>

#include "engine/core/World.h"
#include "game/data/JsonManager.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/PrefabData.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/CollectableForUi.h"
#include "game/economy/MonetizationManager.h"
#include "game/templates/VisualModel.h"

namespace mk {

void Collectable::Awake() {
  eng::Transform* icons = iconParent ? &iconParent->GetTransform() : nullptr;
  eng::Transform* stash = stashParent ? &stashParent->GetTransform() : nullptr;
  // The template's children move only when both parents are set; otherwise they stay where they
  // are.
  if (!icons || !stash) return;
  const std::vector<eng::Transform*> own = icons->Children();  // a copy: the list shrinks as they move
  for (eng::Transform* child : own) {
    child->SetParent(stash, false);
    child->GetGameObject().SetActive(false);
  }
}

void Collectable::SetData(std::shared_ptr<EventData> newCollectableData) {
  collectableData = std::move(newCollectableData);
  eng::Transform* icons = iconParent ? &iconParent->GetTransform() : nullptr;
  if (!icons) return;
  // Models under the holder go first, so a record without a kind ends with nothing shown. The list
  // is copied because destroying children can change it.
  const std::vector<eng::Transform*> old = icons->Children();
  for (eng::Transform* child : old) eng::Destroy(&child->GetGameObject());
  const PrefabData* kind = collectableData ? collectableData->prefabData : nullptr;
  if (!kind) return;
  eng::GameObject* model =
      kind->meshPrefab.Empty()
          ? BuildVisualModel(kind->visual, icons)  // no display model: its own look
          : PrefabCreatorScript::CreateInsideParent(kind->meshPrefab, &icons->GetGameObject(), kind);
  if (!model) return;
  model->GetTransform().SetLocalPosition(eng::Vec3{0.f});
  model->GetTransform().SetLocalEulerAngles(eng::Vec3{0.f});
  model->GetTransform().SetLocalScale(eng::Vec3{modelScale});
}

void Collectable::GiveReward() {
  if (!collectableData || MonetizationManager::Forgotten(collectableData.get())) {
    // Cleared before the destroy, or OnDestroy would still try to settle a forgotten record.
    collectableData.reset();
    eng::Destroy(&GetGameObject());
    return;
  }
  // From where the model is seen (it floats above the object), so the icon takes over in place.
  const eng::Vec3 at = iconParent ? iconParent->GetTransform().Position() : GetTransform().Position();
  // The pointer stays null when the scene has no creator or the creator makes no piece; the amount
  // is then delivered directly.
  CollectableForUi* flying = CollectableCreatorUi::HasInstance()
                                 ? CollectableCreatorUi::Instance()->CreateUiCollectable(collectableData, at)
                                 : nullptr;
  if (flying)
    flying->SetAmount(amount);
  else
    MonetizationManager::Deliver(collectableData, amount);  // nowhere to fly: the amount still arrives
  collectableData.reset();                                  // handed over
  eng::Destroy(&GetGameObject());
}

void Collectable::OnEnable() {
  // Settling here and dropping the record leaves OnDestroy nothing to credit if the object is torn
  // down afterwards.
  _quitting = JsonManager::QuitSaving.Subscribe([this] {
    if (collectableData) MonetizationManager::SettleBeforeQuitSave(*collectableData, amount);
    collectableData.reset();
  });
}

void Collectable::OnDestroy() {
  // A record is still held here only if neither GiveReward nor the quit handler ran first.
  if (collectableData) MonetizationManager::SettleUnarrived(*collectableData, amount);
}

}  // namespace mk
