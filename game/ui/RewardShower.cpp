/*
 * Runs one reward line in steps: SetData copies the reward and fills in icon and text, ScalePunch
 * reveals the line with a pop, and GiveReward hands the reward over. SetData has to come first,
 * since GiveReward uses whatever _eventData holds.
 */
#include "game/ui/RewardShower.h"

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/data/PrefabData.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UiBuild.h"

namespace mk {

void RewardShower::Awake() {
  if (eng::CanvasGroup* group = uiElements.animCanvasGroup.Get()) group->Alpha = 0.f;
}

void RewardShower::SetData(const EventData& newEventData) {
  _eventData = newEventData;
  if (eng::Image* icon = uiElements.icon.Get(); icon && _eventData.prefabData)
    uibuild::ShowItemIcon(*icon, *_eventData.prefabData);
  if (eng::Text* text = uiElements.valueTmp.Get()) text->Value = "+" + std::to_string(_eventData.value);
}

void RewardShower::ScalePunch() {
  if (eng::CanvasGroup* group = uiElements.animCanvasGroup.Get()) group->Alpha = 1.f;
  FeedbackController::Instance()->Play(FeedbackNames::RewardFeedback);
  eng::RectTransform* part = uiElements.animRectTransform.Get();
  if (!part) return;
  eng::Transform& t = part->GetTransform();
  // A repeated call would otherwise leave two animations driving the same scale.
  eng::Tween::Kill(t);
  const eng::Vec3 scale = uiElements.scale;
  // Reaches the resting scale in 0.1 s, then punches for 0.15 s. The completion step writes the
  // exact scale, so no trace of the punch remains.
  eng::Sequence()
      .Append(eng::Tween::Scale(t, scale, 0.1f).SetEase(eng::Ease::InCubic))
      .Append(eng::Tween::PunchScale(t, eng::Vec3(1.f / 3.f), 0.15f, 1, 1.f).SetEase(eng::Ease::InOutCubic))
      .SetTarget(t)
      .OnComplete([&t, scale] { t.SetLocalScale(scale); });
}

void RewardShower::GiveReward() {
  eng::Image* icon = uiElements.icon.Get();
  MonetizationManager::Instance()->GiveReward(_eventData, _eventData.value,
                                              icon ? &icon->GetGameObject() : nullptr);
}

}  // namespace mk
