// One goal's display in the progress bar: the kind's icon, the count ("3/10",
// "3" or "7" by write type), an optional slider and fill bar, and a shine and
// an icon shake on each step of progress. It is where the goal's flying
// collectables land.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/DataWriteType.h"
#include "game/economy/MissionData.h"
#include "game/ui/DataMovePosition.h"
#include "game/ui/UiShine.h"

namespace mk {

class MissionProgressWriter : public eng::Component {
 public:
  static constexpr float kFillSeconds = 0.25f;

  UIDataWriteType writeType = UIDataWriteType::currentMax;
  struct UiElements {
    eng::Ref<eng::Text> progressTmp;
    eng::Ref<eng::Slider> slider;      // optional
    eng::Ref<eng::Image> progressBar;  // optional
    eng::Ref<eng::Image> icon;
    std::vector<eng::Ref<UiShine>> uiShinies;
  } uiElements;
  eng::Ref<DataMovePosition> dataMovePosition;

  // Shows the goal and follows its progress; the goal must outlive the display's listening.
  void SetMissionData(MissionData& newMissionData);
  // The count text for `current` of `total`.
  static std::string WriteText(UIDataWriteType type, int current, int total);

  const MissionData* GetMissionData() const { return _missionData; }
  // Stops following the goal (its record is going); the display keeps what it shows.
  void ClearMissionData();

  // Listens again (and catches up) when shown again after being hidden.
  void OnEnable() override;
  void OnDisable() override { _updated.Reset(); }

 private:
  void WriteProgress();
  void Listen();

  MissionData* _missionData = nullptr;
  eng::Subscription _updated;
};

}  // namespace mk
