// The goal progress bar that stays on screen during play: one display for a
// single goal (entry 0), or a row of displays (entries 1 and on) for several.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/MissionData.h"
#include "game/ui/MissionProgressWriter.h"
#include "game/ui/ScreenInstance.h"

namespace mk {

class LevelProgressUi : public eng::Component, public ScreenInstance<LevelProgressUi> {
 public:
  struct UiElements {
    eng::Ref<eng::RectTransform> progress;
    eng::Vec3 progressScale{1.f};
    eng::Vec2 showPosition{0.f};
    // One entry more than the most goals a level has.
    std::vector<eng::Ref<MissionProgressWriter>> progressBar;
    eng::Ref<eng::GameObject> moreMissionParent;
  } uiElements;

  // Hides the several-goal layout and every display.
  void Awake() override;
  // Entry 0 for exactly one goal; otherwise goal i on entry i + 1 inside the several-goal layout.
  // The bars of goals set before are hidden and let go first.
  void SetProgressBarSettings(std::vector<MissionData>& missionData);
  // Grows, waits, then settles at its shown place.
  void ShowLevelProgress();

  // The displays let go of the goals when the level ends (its board record may be emptied).
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ForgetMissions();
  void HideBars();
  void ShowBar(std::size_t index, MissionData& mission);
  eng::Routine ShowLevelProgressIe();

  eng::Subscription _completed, _failed;
};

}  // namespace mk

namespace mk {
class IngameUi;
// The progress screen in the head-up frame, under the top bar: a card with
// the goals' displays (`goalSlots` of them in the several-goal row, plus the
// single one) and, hanging below it, the level timer's countdown. It is the
// moveable "LevelProgress" screen, hidden until the goal intro has gone.
LevelProgressUi* BuildLevelProgressUi(IngameUi* hud, int goalSlots);
// The most goals any level of the loaded content has.
int MostLevelGoals();
}  // namespace mk
