// A UI collectable: an icon that flies to its kind's counter and credits
// its amount on arrival.
#pragma once

#include "engine/core/Event.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/data/EventData.h"

namespace mk {

class CollectableForUi : public eng::Component {
 public:
  eng::Ref<eng::Image> icon;
  std::shared_ptr<EventData> data;
  int amount = 0;

  // Keeps the record; the image shows the kind's icon.
  void SetData(std::shared_ptr<EventData> newData);
  void SetAmount(int value) { amount = value; }
  virtual void Activate(bool doScale) { (void)doScale; }
  // Gone before it arrived (a scene switch, a quit): the amount is still credited.
  void OnDestroy() override;
  // The amount is credited before the quit-time save instead (JsonManager::QuitSaving).
  void OnEnable() override;
  void OnDisable() override { _quitting.Reset(); }

 private:
  eng::Subscription _quitting;
};

}  // namespace mk
