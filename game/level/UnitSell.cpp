/*
 * Turns a unit dropped on this area into a sale. OnRelease creates a work action, hands it the
 * unit and plays it; GivePrice runs as the action's end callback, so payment comes only when the
 * action reports its end.
 */
#include "game/level/UnitSell.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/PrefabData.h"
#include "game/economy/MonetizationManager.h"
#include "game/level/UnitSellAction.h"
#include "game/ui/UiBuild.h"
#include "game/units/Unit.h"

namespace mk {

void UnitSell::Start() {
  if (eng::Image* icon = childElements.iconRenderer.Get(); icon && sellPrice.prefabData)
    uibuild::ShowItemIcon(*icon, *sellPrice.prefabData);
  if (childElements.priceTmp) childElements.priceTmp->Value = "+" + std::to_string(sellPrice.value);
}

void UnitSell::OnRelease(IDragAndDropObject* dragAndDropObject) {
  if (!dragAndDropObject) return;
  eng::GameObject* released = dragAndDropObject->GetObject();
  Unit* unit = released ? released->GetComponent<Unit>() : nullptr;
  if (!unit) {
    // Only single units sell; anything else drops as if released elsewhere (and goes back).
    dragAndDropObject->OnDropped();
    return;
  }
  eng::GameObject* actionObject =
      workAction.Empty() ? nullptr : PrefabCreatorScript::CreateInsideParent(workAction, &GetGameObject());
  WorkAction* action = actionObject ? actionObject->GetComponent<WorkAction>() : nullptr;
  // A template without a WorkAction is thrown away and replaced by a plain UnitSellAction, so the
  // drop is still handled.
  if (!action) {
    if (actionObject) eng::Destroy(actionObject);
    actionObject = eng::CreateGameObject("UnitSellAction", &GetTransform());
    action = actionObject->AddComponent<UnitSellAction>();
  }
  actionObject->GetTransform().SetLocalPosition(eng::Vec3{0.f});
  // The unit must be set first: SetActionData plays at once, and a UnitSellAction without a unit
  // destroys itself unpaid.
  action->SetUnit(unit);
  // The area may be gone before the action ends; the reference then reads null and nothing is
  // paid.
  const eng::Ref<UnitSell> self(this);
  action->SetActionData([self] {
    if (self) self->GivePrice();
  });
}

void UnitSell::GivePrice() {
  MonetizationManager::Instance()->GiveReward(sellPrice, sellPrice.value, &GetGameObject());
}

}  // namespace mk
