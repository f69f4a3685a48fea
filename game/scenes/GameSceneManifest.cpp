/*
 * Builds the game scene's managers and screens by walking one ordered table of names and build
 * functions. BuildGameSceneManagers hands each entry the scene objects made earlier, such as the
 * grid, the canvas and the camera rig, and the entry creates its object, adds components and wires
 * their fields. The order of the table is what sequences the managers, so moving an entry changes
 * which of them exist when a later one wakes. The save and progression managers are left out when
 * no content is loaded, while the walk itself goes on.
 */
#include "game/scenes/GameSceneManifest.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "game/boot/GameContent.h"
#include "game/data/JsonManager.h"
#include "game/data/LevelDataSO.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/LevelMissionController.h"
#include "game/economy/LevelTimer.h"
#include "game/economy/MonetizationManager.h"
#include "game/grid/CreateGridObjects.h"
#include "game/grid/GridCheckBottomRow.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObjectsManager.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitAfterDropController.h"
#include "game/input/UnitBaseMovement.h"
#include "game/input/UnitDropManager.h"
#include "game/input/UnitHighLightManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelCollectorSO.h"
#include "game/level/LevelCreateManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelSettingsManager.h"
#include "game/level/SceneManageTool.h"
#include "game/scenes/DefenseSceneParts.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LiveEventSceneParts.h"
#include "game/scenes/ServiceSceneParts.h"
#include "game/ui/ConfettiEffectInScene.h"
#include "game/ui/FeedbackPresets.h"
#include "game/ui/GridCameraController.h"
#include "game/ui/ScoreManager.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiManager.h"
#include "game/units/UnitEventManager.h"
#include "game/units/UnitManager.h"

namespace mk {
namespace {

// Where confetti falls before the level says otherwise: over a board of usual size.
constexpr eng::Vec3 kConfettiCentre{0.f, 0.f, 7.f};
constexpr float kConfettiWidth = 10.f;

// One object carrying the managers, added in order.
template <class... Managers>
eng::GameObject* Holder(const char* name) {
  // The comma fold below runs strictly left to right, so in Holder<LevelTimer,
  // LevelSettingsManager> the timer is on the object and awake before the settings manager is
  // added. The order of the template arguments is therefore part of the behaviour.
  eng::GameObject* object = eng::CreateGameObject(name);
  (object->AddComponent<Managers>(), ...);
  return object;
}

// A manager that reads the content, made only when it is loaded (BuildGameSceneManagers says when not).
template <class Manager>
Manager* WithContent(const char* name) {
  // With no content not even the object is created, so the scene holds no half-wired manager.
  // Callers must test the result before they set its fields.
  return GameContent::Current() ? eng::CreateGameObject(name)->AddComponent<Manager>() : nullptr;
}

void Saves(const GameSceneObjects&) {
  if (auto* saves = WithContent<JsonManager>("JsonManager")) {
    // These fields are filled after the component has been added and has woken, so JsonManager can
    // use them later but not while it wakes.
    saves->gameDataSc = GameContent::Current()->Containers();
    saves->levelList = GameContent::Current()->Levels();
  }
}

void Board(const GameSceneObjects& made) {
  eng::GameObject* grid = eng::CreateGameObject("GridManager");
  auto* creator = grid->AddComponent<CreateGridObjects>();
  // Set before GridManager is added, so the creator already knows its parent when GridManager
  // wakes beside it. The link from GridManager back to the creator comes only after that wake.
  creator->gridParent = made.grid;
  grid->AddComponent<GridManager>()->createGridObjects = creator;
  grid->AddComponent<GridObjectsManager>();
  grid->AddComponent<GridCheckBottomRow>();
}

void Progression(const GameSceneObjects&) {
  if (auto* progression = WithContent<LevelDataManager>("LevelDataManager")) {
    // The level list comes from the same content call that Saves uses, so a change of source has
    // to be made in both places or saves and progression would follow different lists.
    progression->levelCollectorSo = GameContent::Current()->Levels();
    progression->levelDataSo = GameContent::Current()->LevelData();
  }
}

void Input(const GameSceneObjects&) {
  // The manager takes the main camera itself.
  auto* input = eng::CreateGameObject("DragAndDropManager")->AddComponent<DragAndDropManager>();
  // Both masks take their layers from UnitBaseMovement, where the layers are defined, so the
  // pointer stays in step with the units if a layer changes. A number written here could drift
  // apart from it.
  input->dragAndDropObjectLayerMask =
      eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));
  input->dragAndDropAreaLayerMask =
      eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
}

void Economy(const GameSceneObjects& made) {
  eng::GameObject* manager = Holder<MonetizationManager>("MonetizationManager");
  eng::GameObject* world = eng::CreateGameObject("Collectables");
  // The creator shares the object of MonetizationManager and is added after it, so the manager is
  // already awake at this point.
  auto* creator = manager->AddComponent<CollectableCreatorUi>();
  creator->managerElements.baseCollectablePrefab.name = "Collectable";
  creator->managerElements.baseCollectableUIPrefab.name = "CollectableUi";
  creator->managerElements.collectableParent = world;
  // Without a canvas the interface parent keeps its default value, while the world parent above is
  // still set.
  if (made.canvas)
    creator->managerElements.collectableUiParent = uibuild::Stretch("CollectablesUi", made.canvas);
}

}  // namespace

// The table is built on the first call and the same vector is returned from then on. Entries hold
// plain function pointers, so a lambda here cannot capture anything: whatever a builder needs from
// the scene must reach it through its argument.
const std::vector<ManifestEntry>& GameSceneManifest() {
  static const std::vector<ManifestEntry> manifest{
      // First: the game's start is reported before the level's.
      {"Services", &AddAnalyticsServices},
      {"GameManager", [](const GameSceneObjects&) { Holder<GameManager>("GameManager"); }},
      {"SceneManageTool", [](const GameSceneObjects&) { Holder<SceneManageTool>("SceneManageTool"); }},
      {"LevelManager", [](const GameSceneObjects&) { Holder<LevelManager>("LevelManager"); }},
      {"JsonManager", &Saves},
      {"GridManager", &Board},
      {"UnitManager",
       [](const GameSceneObjects&) {
         // UnitManager leads, so it is present when the unit helpers wake on the same object.
         Holder<UnitManager, UnitEventManager, UnitAfterDropController, UnitDropManager,
                UnitHighLightManager>("UnitManager");
       }},
      // The builder takes its siblings when it wakes, so they go on first.
      {"LevelCreateManager",
       [](const GameSceneObjects&) {
         Holder<LevelMissionController, LevelTimer, LevelSettingsManager, LevelCreateManager>(
             "LevelCreateManager");
       }},
      {"LevelDataManager", &Progression},
      {"WaveManager", &AddDefenseSceneManagers},
      {"DragAndDropManager", &Input},
      {"FeedbackController", [](const GameSceneObjects&) { BuildFeedbackController(); }},
      {"Confetti",
       [](const GameSceneObjects&) { BuildSceneConfetti(nullptr, kConfettiCentre, kConfettiWidth); }},
      {"GridCameraController",
       [](const GameSceneObjects& made) {
         // The controller joins the existing camera rig instead of getting an object of its own,
         // and is skipped when the scene has no rig.
         if (made.cameraRig) made.cameraRig->AddComponent<GridCameraController>();
       }},
      // Before the screens: the event tab shows its events.
      {"GameTimeManager", &AddGameTimeManager},
      // First of the interface, so the screens built next list themselves with it.
      {"UiManager", [](const GameSceneObjects&) { Holder<UiManager>("UiManager"); }},
      {"screens", &AddGameSceneScreens},
      {"ScoreManager", [](const GameSceneObjects&) { AddScoreManager(); }},
      // Last: flying rewards draw over every screen.
      {"MonetizationManager", &Economy},
      {"DebugTools", &AddDebugTools},
  };
  return manifest;
}

void BuildGameSceneManagers(const GameSceneObjects& made) {
  // This reports the problem but does not stop the build: entries that need the content skip
  // themselves and the rest are still made.
  if (!GameContent::Current())
    eng::Log::Error("game scene: no content loaded; load it with GameContent::Load before the scene");
  // Each builder finishes before the next begins, so an entry may look for the objects of earlier
  // entries but not for those of later ones.
  for (const ManifestEntry& entry : GameSceneManifest()) entry.build(made);
}

}  // namespace mk
