// The goal intro shown when a level starts: a card with one row per goal
// ("x10") and, on timed levels, the level's time. It slides in, stays 2.25 s,
// slides out, then opens the progress bar and starts the level timer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/MissionData.h"
#include "game/ui/GoalTarget.h"
#include "game/ui/ScreenInstance.h"
#include "game/ui/UserInterface.h"

namespace mk {

class MoveableUi;

// Makes one row under the given parent.
using GoalTargetMaker = std::function<GoalTarget*(eng::RectTransform* parent)>;

class GoalTargetUi : public UserInterface, public ScreenInstance<GoalTargetUi> {
 public:
  static constexpr float kPanelHiddenY = 750.f;
  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kSlideInSeconds = 0.75f;
  static constexpr float kStaySeconds = 2.25f;
  static constexpr float kSlideOutSeconds = 0.5f;

  struct UiElements {
    eng::Ref<MoveableUi> progressUi;
    eng::Ref<eng::Image> background;
    eng::Ref<eng::RectTransform> panel;
    GoalTargetMaker targetPrefab;
    GoalTargetMaker timeTargetPrefab;
    eng::Ref<eng::RectTransform> targetParent;
    std::vector<eng::Ref<eng::GameObject>> editorGoalTargets;
    std::vector<eng::Ref<GoalTarget>> goalTargets;
  } uiElements;

  // Clear background, panel above the screen.
  void Awake() override;
  // A row per goal, then the screen opens and the panel slides in; it leaves 2.25 s later.
  // Called again while showing, the new goals replace the rows and the 2.25 s start over.
  void SetTargets(std::vector<MissionData>& missions);
  // A row for the level's time, with the time row's own icon.
  void ShowTimeTarget(const std::string& time);
  // Slides out; then closes, opens the progress bar, starts the timer and drops the rows.
  void HideCanvas();

 private:
  GoalTarget* AddRow(const GoalTargetMaker& maker);
  eng::Routine HideCanvasIe();
  void HideDone();
  void DropRows();

  eng::RoutineHandle _hiding;
};

}  // namespace mk

namespace mk {
// The intro over the whole canvas: a dim and a card of goal tiles that slides
// down from above. `progressUi` is the progress screen it opens when it goes.
GoalTargetUi* BuildGoalTargetUi(eng::RectTransform* canvas, MoveableUi* progressUi);
}  // namespace mk
