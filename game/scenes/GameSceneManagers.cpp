/*
 * Fills a game scene with its managers, grouped on a few objects, and wires them to the loaded
 * content and to the scene objects made before them. Installing only registers the manager step
 * and the UI step in the shared list of scene parts and creates no objects itself. The content
 * must be loaded by the time the manager step runs, not when it is registered.
 */
#include "game/scenes/GameSceneManagers.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/boot/GameContent.h"
#include "game/data/JsonManager.h"
#include "game/data/LevelDataSO.h"
#include "game/economy/LevelMissionController.h"
#include "game/economy/LevelTimer.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelSettingsManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/InputSceneParts.h"
#include "game/scenes/UiSceneParts.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/GridCameraController.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk {
namespace {

// Where confetti falls before the level says otherwise: over a board of usual size.
constexpr eng::Vec3 kConfettiCentre{0.f, 0.f, 7.f};
constexpr float kConfettiWidth = 10.f;

}  // namespace

void AddGameSceneManagers(const GameSceneObjects& made) {
  GameContent* content = GameContent::Current();
  // The check stands before the first object is created, so a scene without content gets none of
  // these managers rather than a half-wired set.
  if (!content) {
    eng::Log::Error("game scene: no content loaded; load it with GameContent::Load before the scene");
    return;
  }
  auto* saves = eng::CreateGameObject("JsonManager")->AddComponent<JsonManager>();
  saves->gameDataSc = content->Containers();
  saves->levelList = content->Levels();

  eng::GameObject* grid = eng::CreateGameObject("GridManager");
  // Added ahead of GridManager, which is handed a pointer to it on the same object. Its parent is
  // the scene's own grid object, not the GridManager object made here.
  auto* creator = grid->AddComponent<CreateGridObjects>();
  creator->gridParent = made.grid;
  grid->AddComponent<GridManager>()->createGridObjects = creator;
  grid->AddComponent<GridObjectsManager>();
  grid->AddComponent<GridCheckBottomRow>();

  eng::GameObject* units = eng::CreateGameObject("UnitManager");
  units->AddComponent<UnitManager>();
  units->AddComponent<UnitEventManager>();
  units->AddComponent<UnitAfterDropController>();
  units->AddComponent<UnitDropManager>();
  units->AddComponent<UnitHighLightManager>();

  // The builder takes its siblings when it wakes, so they go on first.
  eng::GameObject* builder = eng::CreateGameObject("LevelCreateManager");
  builder->AddComponent<LevelMissionController>();
  builder->AddComponent<LevelTimer>();
  builder->AddComponent<LevelSettingsManager>();
  builder->AddComponent<LevelCreateManager>();

  auto* progression = eng::CreateGameObject("LevelDataManager")->AddComponent<LevelDataManager>();
  // The level list comes from the same call as the one given to the save manager above; keep the
  // two in step if the source changes.
  progression->levelCollectorSo = content->Levels();
  progression->levelDataSo = content->LevelData();

  AddInputSceneParts(made);
  BuildFeedbackController();
  BuildSceneConfetti(nullptr, kConfettiCentre, kConfettiWidth);
  // Placed on the rig, not on the camera, so that moving the rig carries the camera along with its
  // local offset and tilt unchanged. A scene without a rig goes without the follow.
  if (made.cameraRig) made.cameraRig->AddComponent<GridCameraController>();
}

void InstallGameSceneManagers() {
  // The flag lasts for the whole run, not for one scene. Without it, a second call would list both
  // steps again and a scene built from the list would get its managers and screens twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  GameSceneParts().push_back(&AddGameSceneManagers);
  GameSceneParts().push_back(&AddGameSceneUi);
}

}  // namespace mk
