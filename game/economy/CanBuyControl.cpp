/*
 * Runs a price tag from setup to purchase: Awake ties it to the balance of the price's currency,
 * Buy checks and takes the payment, and BuyEvent runs the reactions and may destroy the tag. A
 * purchase made earlier enters at BuyEvent, so Buy does not charge for it again.
 */
#include "game/economy/CanBuyControl.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/data/BaseData.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/data/UiPrefabData.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

constexpr float kShakeTime = 0.25f;
constexpr float kShakeStrength = 0.25f;

void Run(const std::vector<std::function<void()>>& list) {
  const auto copy = list;  // a reaction may destroy the tag
  for (const auto& f : copy)
    if (f) f();
}

}  // namespace

void CanBuyControl::Awake() {
  const auto* currency = dynamic_cast<const UiPrefabData*>(buyPrice.prefabData);
  // A price whose kind is not a UiPrefabData leaves no balance to listen to.
  _balance = currency ? currency->baseData : nullptr;
  if (_balance) _balance->RegisterListener(this);
  if (eng::Image* icon = childElements.iconRenderer.Get(); icon && buyPrice.prefabData)
    uibuild::ShowItemIcon(*icon, *buyPrice.prefabData);
  if (eng::Text* price = childElements.priceTmp.Get()) price->Value = std::to_string(buyPrice.value);
  // The virtual call gives derived tags their first look without waiting for a balance change.
  OnEventRaised();
}

void CanBuyControl::OnDestroy() {
  if (_balance) _balance->UnRegisterListener(this);
  _balance = nullptr;
}

void CanBuyControl::Buy() {
  if (!MonetizationManager::CanPay(buyPrice)) {
    Run(notEnoughEvent);
    return;
  }
  // Record and payment come before the reactions, since one of those may destroy this tag.
  if (baseData) baseData->SetUpdate("1");
  MonetizationManager::Pay(buyPrice);
  BuyEvent();
}

void CanBuyControl::BuyEvent() {
  // Members may be read after the reactions only if this reference still holds.
  const eng::Ref<CanBuyControl> self(this);
  Run(buyEvent);
  if (self && afterBuyDestroy) PrefabCreatorScript::DestroyGameObject(&GetGameObject());
}

void CanBuyControl::CanvasControl(bool stat) {
  if (eng::GameObject* canvas = childElements.canvas.Get()) canvas->SetActive(stat);
}

void CanBuyControl::NotEnoughAnim() {
  eng::GameObject* state = childElements.defaultState.Get();
  if (!state) return;
  eng::Transform& t = state->GetTransform();
  eng::Tween::Kill(t);
  // The object may be gone when the shake ends, so the callback holds a reference and checks it.
  const eng::Ref<eng::GameObject> shaken(state);
  eng::Tween::ShakeScale(t, kShakeTime, kShakeStrength, 0, 0.f, true).OnComplete([shaken] {
    if (shaken) shaken->GetTransform().SetLocalScale(eng::Vec3{1.f});
  });
}

}  // namespace mk
