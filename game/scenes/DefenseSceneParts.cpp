/*
 * Builds the tower-defence managers and screens and binds them to data values looked up by name in
 * the loaded content. The managers and the screens are added by separate functions that ask for
 * some of the same names, so a renamed value must be changed in both. A missing value is logged
 * and the build goes on with a null binding.
 */
#include "game/scenes/DefenseSceneParts.h"

#include "game/ui/GameTimeButton.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/defense/WaveHud.h"
#include "game/defense/WaveManager.h"
#include "game/defense/WaveScreens.h"
#include "game/scenes/GameScene.h"
#include "game/supply/PlacementSlotController.h"

namespace mk {
namespace {

// Gives null both when no content is loaded and when the name is not found, with the same message
// for either case.
BaseData* Value(const char* name) {
  GameContent* content = GameContent::Current();
  BaseData* value = content ? content->Db().Find<BaseData>(name) : nullptr;
  if (!value)
    eng::Log::Error(std::string("game scene: no data value '") + name + "' for tower defence; add it");
  return value;
}

}  // namespace

void AddDefenseSceneManagers(const GameSceneObjects&) {
  eng::GameObject* defense = eng::CreateGameObject("WaveManager");
  auto* waves = defense->AddComponent<WaveManager>();
  waves->waveData = Value("Wave");
  waves->waveEnemyData = Value("WaveEnemy");
  waves->waveEnemyKillData = Value("WaveEnemyKill");
  defense->AddComponent<PlacementSlotController>()->moveCountData = Value("PlaceCount");
}

void AddDefenseSceneUi(const GameSceneObjects& made) {
  // The speed button stands at the end of the wave line, through placement and waves alike.
  if (WaveHud* hud = BuildWaveHud(made.canvas, Value("Wave"), Value("BaseHealth")); hud && hud->speedSlot)
    BuildGameTimeButton(hud->speedSlot.Get());
  BuildWaveScreens(made.canvas);
  // These lookups come after BuildWaveScreens because a screen is bound only if its instance
  // exists by now; one without an instance is passed over with no message.
  if (WaveStartUI* placement = WaveStartUI::Instance()) placement->moveCountData = Value("PlaceCount");
  if (WaveClearedUI* cleared = WaveClearedUI::Instance()) cleared->waveData = Value("Wave");
  if (WaveComingUi* countdown = WaveComingUi::Instance()) countdown->waveData = Value("Wave");
}

}  // namespace mk
