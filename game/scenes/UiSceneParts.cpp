#include "game/scenes/UiSceneParts.h"

#include "engine/core/World.h"
#include "game/scenes/EconomySceneParts.h"
#include "game/scenes/GameScene.h"
#include "game/ui/IngameUiBuilder.h"
#include "game/ui/LevelFailUi.h"
#include "game/ui/UiManager.h"

namespace mk {

void AddGameSceneUi(const GameSceneObjects& made) {
  // First, so the screens built next list themselves with this one.
  eng::CreateGameObject("UiManager")->AddComponent<UiManager>();
  BuildIngameUi(made.canvas);
  BuildLevelFailUi(made.canvas);
  AddEconomySceneParts(made);  // last: flying rewards draw over every screen
}

}  // namespace mk
