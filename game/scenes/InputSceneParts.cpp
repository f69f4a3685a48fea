/*
 * Creates the object that handles pointer dragging and gives it two layer masks, one for what can
 * be picked and one for the surface it is dragged over.
 */
#include "game/scenes/InputSceneParts.h"

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "game/input/DragAndDropManager.h"
#include "game/input/UnitBaseMovement.h"
#include "game/scenes/GameScene.h"

namespace mk {

void AddInputSceneParts(const GameSceneObjects& made) {
  (void)made;  // the manager takes the main camera itself
  auto* input = eng::CreateGameObject("DragAndDropManager")->AddComponent<DragAndDropManager>();
  // The masks are set after the component has been added, so they are not yet available while it
  // wakes.
  input->dragAndDropObjectLayerMask =
      eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::MoveLayer));
  input->dragAndDropAreaLayerMask =
      eng::LayerMask::FromLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
}

}  // namespace mk
