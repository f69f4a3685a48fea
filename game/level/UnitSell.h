// A work area the player drags a unit onto to sell it: the unit glides in,
// vanishes, counts as sold, and the area pays its price.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/EventData.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/input/DragAndDropInterfaces.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace mk {

class UnitSell : public eng::Component, public IWorkArea {
 public:
  struct ChildElements {
    eng::Ref<eng::Image> iconRenderer;
    eng::Ref<eng::Text> priceTmp;
  };
  ChildElements childElements;
  ObjectTemplateRef workAction;  // holds a UnitSellAction; empty: a bare one is made
  EventData sellPrice;           // the item and amount paid per sold unit

  // Shows the price's icon and "+value".
  void Start() override;
  // Sells the released object's unit; anything without a unit is ignored.
  void OnRelease(IDragAndDropObject* dragAndDropObject) override;
  // Pays sellPrice from this area.
  void GivePrice();
};

}  // namespace mk
