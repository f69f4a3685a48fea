/*
 * Puts the currency manager and the collectable maker on one object, then gives the maker its
 * prefab names and the parents for what it makes. The parent in the world is a separate object,
 * while the one for the UI is a layer stretched on the canvas, set only when the scene has a
 * canvas.
 */
#include "game/scenes/EconomySceneParts.h"

#include "engine/core/World.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/MonetizationManager.h"
#include "game/scenes/GameScene.h"
#include "game/ui/UiBuild.h"

namespace mk {

void AddEconomySceneParts(const GameSceneObjects& made) {
  eng::GameObject* manager = eng::CreateGameObject("MonetizationManager");
  manager->AddComponent<MonetizationManager>();

  eng::GameObject* world = eng::CreateGameObject("Collectables");
  auto* creator = manager->AddComponent<CollectableCreatorUi>();
  creator->managerElements.baseCollectablePrefab.name = "Collectable";
  creator->managerElements.baseCollectableUIPrefab.name = "CollectableUi";
  creator->managerElements.collectableParent = world;
  if (made.canvas)
    creator->managerElements.collectableUiParent = uibuild::Stretch("CollectablesUi", made.canvas);
}

}  // namespace mk
