/*
 * Keeps one goal's icon, count and fill bar in step with its MissionData. SetMissionData stores a
 * pointer, writes the display at once and subscribes through Listen; each later update reaches
 * WriteProgress, which animates the fill, plays the shines and shakes the icon. Disabling drops
 * the subscription but keeps the pointer, so OnEnable can catch up. The goal is not owned, and
 * ClearMissionData must run before it goes away.
 */
#include "game/ui/MissionProgressWriter.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/data/PrefabData.h"
#include "game/ui/DataWidgetAnims.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

// A total of zero or less gives 0 instead of a division by zero, and 12 of 10 is held at a full
// bar.
float Ratio(int current, int total) {
  return total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.f, 1.f) : 0.f;
}

}  // namespace

std::string MissionProgressWriter::WriteText(UIDataWriteType type, int current, int total) {
  switch (type) {
    case UIDataWriteType::onlyCurrent:
      return std::to_string(current);
    case UIDataWriteType::onlyRemaning:
      // 3 of 10 leaves 7, and 12 of 10 leaves 0. The upper bound is kept at zero or more because
      // std::clamp needs it not to be below the lower one.
      return std::to_string(std::clamp(total - current, 0, std::max(total, 0)));
    case UIDataWriteType::currentMax:
    default:
      return std::to_string(current) + "/" + std::to_string(total);
  }
}

void MissionProgressWriter::SetMissionData(MissionData& newMissionData) {
  _missionData = &newMissionData;
  const PrefabData* kind = newMissionData.data.prefabData;
  if (eng::Image* icon = uiElements.icon.Get(); icon && kind) uibuild::ShowItemIcon(*icon, *kind);
  const int value = newMissionData.data.value;
  const int amount = newMissionData.missionAmount;
  if (eng::Text* text = uiElements.progressTmp.Get()) text->Value = WriteText(writeType, value, amount);
  if (eng::Slider* slider = uiElements.slider.Get()) slider->SetNormalizedValue(Ratio(value, amount));
  if (eng::Image* bar = uiElements.progressBar.Get()) bar->FillAmount = Ratio(value, amount);
  Listen();
  if (DataMovePosition* target = dataMovePosition.Get()) target->Set(kind);
}

void MissionProgressWriter::ClearMissionData() {
  _updated.Reset();
  _missionData = nullptr;
}

void MissionProgressWriter::OnEnable() {
  if (!_missionData) return;
  Listen();
  if (_missionData->missionAmount <= 0) return;
  const int current = std::max(_missionData->data.value, 0);
  if (eng::Text* text = uiElements.progressTmp.Get())
    text->Value = WriteText(writeType, current, _missionData->missionAmount);
  if (eng::Image* bar = uiElements.progressBar.Get())
    bar->FillAmount = Ratio(current, _missionData->missionAmount);
}

// Reads _missionData without a check, so callers make sure it is set first. Storing into _updated
// keeps a single subscription, even when SetMissionData and OnEnable both call this.
void MissionProgressWriter::Listen() {
  _updated = _missionData->data.SubscribeDataUpdated([this] { WriteProgress(); });
}

void MissionProgressWriter::WriteProgress() {
  if (!_missionData || _missionData->missionAmount <= 0) return;
  const int amount = _missionData->missionAmount;
  const int current = std::max(_missionData->data.value, 0);
  if (eng::Text* text = uiElements.progressTmp.Get()) text->Value = WriteText(writeType, current, amount);
  if (eng::Image* bar = uiElements.progressBar.Get()) {
    // Updates can come faster than the 0.25 s fill, so the running tween is ended before a new one
    // drives the same bar.
    eng::Tween::Kill(bar);
    // The tween may finish after this component is destroyed, so its callback holds a reference it
    // can test instead of this.
    eng::Ref<MissionProgressWriter> self(this);
    eng::UiTween::Fill(*bar, Ratio(current, amount), kFillSeconds).OnComplete([self] {
      if (MissionProgressWriter* me = self.Get()) PlayShines(me->uiElements.uiShinies);
    });
  } else {
    // With no bar there is no fill to wait for, so the shines play at once.
    PlayShines(uiElements.uiShinies);
  }
  if (eng::Image* icon = uiElements.icon.Get()) ShakeIcon(icon->GetTransform());
}

}  // namespace mk
