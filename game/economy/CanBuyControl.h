// A price tag in the scene: shows a currency's icon and a price, buys
// something with that currency when pressed, and hears every change of the
// balance so its kinds can change their look.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/EventData.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class BaseData;

class CanBuyControl : public eng::Component, public IDataEventListener {
 public:
  struct ChildElements {
    eng::Ref<eng::GameObject> canvas;        // root of the tag's visuals
    eng::Ref<eng::GameObject> defaultState;  // the normal buy visual
    eng::Ref<eng::Image> iconRenderer;       // the currency's icon
    eng::Ref<eng::Text> priceTmp;            // the price
  };
  ChildElements childElements;
  std::vector<std::function<void()>> buyEvent;        // what a purchase does
  std::vector<std::function<void()>> notEnoughEvent;  // the balance was too low
  EventData buyPrice;                                 // the currency and the price
  bool afterBuyDestroy = false;
  BaseData* baseData = nullptr;  // a record of the purchase, or none; owned by the content

  // Listens to the balance, shows icon and price, and looks once.
  void Awake() override;
  void OnDestroy() override;
  void OnEventRaised() override {}

  // Pays and buys, or says the balance is too low.
  void Buy();
  // What a purchase does (also replayed for one made earlier).
  void BuyEvent();
  void CanvasControl(bool stat);
  // Shakes the buy visual.
  void NotEnoughAnim();

 private:
  BaseData* _balance = nullptr;
};

// The plain tag: its look never changes with the balance.
class CanBuy : public CanBuyControl {};

}  // namespace mk
