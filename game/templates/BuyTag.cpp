/*
 * Turns an object into a pressable price tag. The currency and price come from the parameters, the
 * card's parts are handed to the purchase component, and the button's click runs either the
 * caller's handler or the component's own Buy. The caller gets the component back to attach what a
 * purchase does.
 */
#include "game/templates/BuyTag.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/boot/GameContent.h"
#include "game/data/PrefabData.h"
#include "game/economy/CanBuyControl.h"
#include "game/templates/PriceCard.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

// The tag holds its button's click for as long as it lives.
struct ClickLink : eng::Component {
  eng::Subscription click;
};

}  // namespace

CanBuyControl* BuildBuyTag(eng::GameObject* root, const char* title, const eng::Json& p, int defaultPrice,
                           std::function<void()> onPress) {
  using namespace uibuild;
  auto* tag = root->AddComponent<CanBuy>();
  const auto item = p.find("item");
  const std::string itemName = item != p.end() && item->is_string() ? item->get<std::string>() : "Coin";
  GameContent* content = GameContent::Current();
  tag->buyPrice.prefabData = content ? content->Db().Find<PrefabData>(itemName) : nullptr;
  if (!tag->buyPrice.prefabData) eng::Log::Warning(root->Name() + ": no item '" + itemName + "' to pay with");
  const auto price = p.find("price");
  // Only a whole number counts: a "price" of 12.5 or "12" gives defaultPrice.
  tag->buyPrice.value = price != p.end() && price->is_number_integer() ? price->get<int>() : defaultPrice;

  const PriceCard card = BuildPriceCard(root, title);
  // The image is fully transparent and is there just to be hit by the pointer, stretched over the
  // face.
  eng::Image* hit = Paint(Stretch("Hit", card.face), "", eng::Vec4{0.f});
  hit->RaycastTarget = true;  // the whole tag takes the press
  auto* button = card.face->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = hit;

  tag->childElements.canvas = &card.canvas->GetGameObject();
  tag->childElements.defaultState = &card.face->GetGameObject();
  tag->childElements.iconRenderer = card.icon;
  tag->childElements.priceTmp = card.amount;
  const eng::Ref<CanBuyControl> self(tag);
  tag->notEnoughEvent.push_back([self] {
    if (self) self->NotEnoughAnim();
  });
  // An empty std::function tests false, so the header's default argument ends up here. This has to
  // happen before onPress is moved into the subscription.
  if (!onPress)
    onPress = [self] {
      if (self) self->Buy();
    };
  root->AddComponent<ClickLink>()->click = button->OnClick.Subscribe(std::move(onPress));
  return tag;
}

}  // namespace mk
