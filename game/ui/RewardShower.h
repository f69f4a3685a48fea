// One reward line of the level-complete screen: the kind's icon and "+20".
// It starts clear, punches in when shown, and gives its reward from its icon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/EventData.h"

namespace mk {

class RewardShower : public eng::Component {
 public:
  struct UiElements {
    eng::Vec3 scale{1.f};  // the line's resting scale
    eng::Ref<eng::CanvasGroup> animCanvasGroup;
    eng::Ref<eng::RectTransform> animRectTransform;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> valueTmp;
  } uiElements;

  void Awake() override;
  // Keeps the reward and shows its icon and "+{amount}".
  void SetData(const EventData& newEventData);
  // Becomes visible with a small pop.
  void ScalePunch();
  // The reward flies from the icon to its counter (or is credited at once).
  void GiveReward();

  const EventData& GetEventData() const { return _eventData; }

 private:
  EventData _eventData;
};

}  // namespace mk
