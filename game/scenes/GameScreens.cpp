/*
 * Builds the interface of the game scene on one canvas, from the head-up frame to the notices. The
 * order of the calls is the stacking order, with later screens drawn over earlier ones.
 */
#include "game/scenes/GameScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/scenes/DefenseSceneParts.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LiveEventSceneParts.h"
#include "game/ui/ComboUi.h"
#include "game/ui/DropRefusedNotice.h"
#include "game/ui/FrameAlert.h"
#include "game/ui/GoalTargetUi.h"
#include "game/ui/IngameUi.h"
#include "game/ui/IngameUiBuilder.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/LevelFailUi.h"
#include "game/ui/LevelProgressUi.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SettingsUI.h"

namespace mk {

void AddGameSceneScreens(const GameSceneObjects& made) {
  IngameUi* hud = BuildIngameUi(made.canvas);
  // The progress display is built into the frame from the line above and sized by MostLevelGoals,
  // so the frame has to come first.
  LevelProgressUi* progress = BuildLevelProgressUi(hud, MostLevelGoals());
  // The goal display is given the progress display's mover, or null when no progress display was
  // built.
  BuildGoalTargetUi(made.canvas, progress ? progress->GetComponent<MoveableUi>() : nullptr);
  // Looks up the GameTimeManager, which the manifest must have made by now; otherwise no tab
  // appears.
  BuildTimedEventTabs(made.canvas);
  BuildComboUi(made.canvas);  // under the popups
  BuildDropRefusedNotice(made.canvas);
  AddDefenseSceneUi(made);
  BuildLevelFailUi(made.canvas);
  BuildLevelCompleteUi(made.canvas);
  BuildSettingsUi(made.canvas);
  BuildFrameAlert(made.canvas);
  BuildSaveNotice(made.canvas);
}

}  // namespace mk
